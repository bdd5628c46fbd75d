/*
 * Hands focus and keys from the label on to its open text field, when one is open.
 */
#include "ValueTextLabel.h"

void ValueTextLabel::focusGained (FocusChangeType cause)
{
    juce::Label::focusGained (cause);

    if (auto* field = getCurrentTextEditor())
        field->grabKeyboardFocus();
}

bool ValueTextLabel::keyPressed (const juce::KeyPress& key)
{
    auto* field = getCurrentTextEditor();
    if (field == nullptr)
        return juce::Label::keyPressed (key);

    field->grabKeyboardFocus();
    // The field's answer is returned, so keys it does not handle go on as usual.
    return field->keyPressed (key);
}
