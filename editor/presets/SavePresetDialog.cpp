/*
 * Sets up an alert window with one text editor for the name and Save and Cancel buttons, and keeps
 * the keyboard on that editor. The traverser it creates names the editor as the default focus, and
 * each broughtToFront grabs the focus and selects the text. The look-and-feel passed in is set by
 * the constructor and cleared by the destructor, so it must outlive the dialog.
 */
#include "SavePresetDialog.h"

namespace
{
constexpr const char* nameFieldName = "name";

// The dialog's focus order with one difference: the component that takes the
// focus when the window gets it is the name field, not the first button.
class NameFieldFirst final : public juce::KeyboardFocusTraverser
{
public:
    explicit NameFieldFirst (juce::Component& fieldToFocus) : field (fieldToFocus)
    {
    }

    juce::Component* getDefaultComponent (juce::Component* parent) override
    {
        // Only a parent that contains the field gets it; any other parent keeps the framework's
        // default choice.
        if (parent != nullptr && parent->isParentOf (&field))
            return &field;
        return juce::KeyboardFocusTraverser::getDefaultComponent (parent);
    }

private:
    juce::Component& field;
};
} // namespace

SavePresetDialog::SavePresetDialog (juce::LookAndFeel& dialogLookAndFeel) :
    juce::AlertWindow ("Save Preset", "Enter preset name:", juce::MessageBoxIconType::QuestionIcon, nullptr)
{
    setLookAndFeel (&dialogLookAndFeel);
    // nameField and presetName find the editor by this same key.
    addTextEditor (nameFieldName, "My Preset", "Name:", false);
    addButton ("Save", 1, juce::KeyPress (juce::KeyPress::returnKey));
    addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
}

SavePresetDialog::~SavePresetDialog()
{
    setLookAndFeel (nullptr);
}

juce::TextEditor* SavePresetDialog::nameField() const
{
    return getTextEditor (nameFieldName);
}

juce::String SavePresetDialog::presetName() const
{
    return getTextEditorContents (nameFieldName);
}

std::unique_ptr<juce::ComponentTraverser> SavePresetDialog::createKeyboardFocusTraverser()
{
    if (auto* field = nameField())
        return std::make_unique<NameFieldFirst> (*field);
    return juce::AlertWindow::createKeyboardFocusTraverser();
}

void SavePresetDialog::broughtToFront()
{
    juce::AlertWindow::broughtToFront();

    auto* field = nameField();
    if (field == nullptr || !field->isShowing())
        return;

    field->grabKeyboardFocus();
    field->selectAll();
}
