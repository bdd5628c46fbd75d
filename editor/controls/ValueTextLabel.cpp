#include "ValueTextLabel.h"

void ValueTextLabel::focusGained (FocusChangeType cause)
{
    juce::Label::focusGained (cause);

    if (auto* field = getCurrentTextEditor())
        field->grabKeyboardFocus();
}
