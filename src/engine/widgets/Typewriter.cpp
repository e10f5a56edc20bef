/*
 * Counts characters up by the frame time and gives the label the whole part of the count, until it
 * reaches the length of the text.
 */
#include "engine/widgets/Typewriter.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"

namespace vantrel {

void Typewriter::Describe(Fields& fields) {
    fields.Add("charactersPerSecond", charactersPerSecond);
}

void Typewriter::Restart() {
    Label* label = GetComponent<Label>();
    if (!label) return;
    _typed = 0;
    _isTyping = true;
    label->setVisibleCharacters(0);
    setEnabled(true);
}

void Typewriter::Finish() {
    _isTyping = false;
    if (Label* label = GetComponent<Label>()) label->setVisibleCharacters(std::nullopt);
}

void Typewriter::EveryFrame() {
    if (!_isTyping) return;
    Label* label = GetComponent<Label>();
    // The count keeps its fraction, since a frame often adds less than one character: 40 a second
    // at 60 frames is about 0.67.
    _typed += charactersPerSecond * Time::deltaTime();
    if (!label || static_cast<int>(_typed) >= label->layout().characterCount()) return Finish();
    label->setVisibleCharacters(static_cast<int>(_typed));
}

}  // namespace vantrel
