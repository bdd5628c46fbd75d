#include "StateCodec.h"

#include "LegacyPairValues.h"
#include "NumberText.h"
#include "ParameterIds.h"
#include "StateText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace
{
const juce::Identifier pairValuesAttribute{"pairValues"};
constexpr const char* pairValuesBase = "base";
const juce::Identifier idAttribute{"id"};
const juce::Identifier valueAttribute{"value"};

constexpr int maxAttributesPerElement = 16;

// Reads the XML document of a state block as the framework's binary XML
// reader does: at least 9 bytes, the magic, a length above 0 as a signed
// 32-bit number, and as much of the text as the block holds, up to its first
// zero byte.
std::unique_ptr<juce::XmlElement> readStateXml (const void* data, int sizeInBytes)
{
    constexpr std::uint32_t magic = 0x21324356;
    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != magic)
        return nullptr;

    const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));
    if (length <= 0)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data) + 8;
    const auto* end = bytes + std::min (sizeInBytes - 8, length);
    const std::string_view text (bytes, (size_t) (std::find (bytes, end, '\0') - bytes));
    if (!state_text::isWellFormedUtf8 (text) || !state_text::isSafeToParse (text) ||
        !state_text::isWholeDocument (text))
        return nullptr;

    return juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size()));
}

std::optional<parameter_table::Parameter> parameterWithId (const juce::String& id)
{
    for (const auto& entry : parameter_table::entries)
        if (id == entry.id)
            return entry.parameter;
    return std::nullopt;
}

bool isParameterId (const juce::String& id)
{
    return parameterWithId (id).has_value();
}

// The parameter tree sets a parameter from every child of the root that
// carries its id, whatever the child's tag.
bool isParameterElement (const juce::XmlElement& child)
{
    return isParameterId (child.getStringAttribute (idAttribute));
}

// True when the text is one decimal number as the parameter tree reads it,
// with nothing else around it but white space; infinities count (they clamp
// to the ends of a range), "nan" and empty or other text do not, nor does a
// text with an exponent too long for the number reader.
bool isNumberText (const juce::String& text)
{
    const auto trimmed = text.trim();
    if (number_text::hasExponentTooLongToRead (trimmed))
        return false;

    auto cursor = trimmed.getCharPointer();
    const auto value = juce::CharacterFunctions::readDoubleValue (cursor);
    return trimmed.isNotEmpty() && cursor.isEmpty() && !std::isnan (value);
}

// A value that is no number would turn its parameter into NaN: such an element
// counts as one without a value, which the parameter tree takes as the
// parameter's default (and the legacy migration as its own default).
void forgetValuesThatAreNoNumbers (juce::XmlElement& root)
{
    for (auto* child : root.getChildIterator())
        if (isParameterElement (*child) && child->hasAttribute (valueAttribute) &&
            !isNumberText (child->getStringAttribute (valueAttribute)))
            child->removeAttribute (valueAttribute);
}

// The attribute that a save adds to an element lacking it: "pairValues" to
// the root, "value" to each child of the root that carries a parameter id.
int attributesASaveAdds (const juce::XmlElement& element, int depth)
{
    if (depth == 0)
        return element.hasAttribute (pairValuesAttribute) ? 0 : 1;

    return depth == 1 && isParameterElement (element) && !element.hasAttribute (valueAttribute) ? 1 : 0;
}

// XML allows every attribute once per element. The framework's reader keeps a
// repeated one twice, and the parameter tree would then find a parameter by the
// first "id" but save only the last, so such a block would not restore as it
// was stored. The tree also turns an attribute named "base64:..." into binary
// data under the rest of its name, which may repeat another attribute's: a
// state holds only text, so such names are refused. A state element has two
// attributes and the root a few: more than 16, counted with what a save adds,
// are refused too, which keeps this check short.
bool hasFewDistinctAttributes (const juce::XmlElement& element, int addedBySave)
{
    const auto numAttributes = element.getNumAttributes();
    if (numAttributes + addedBySave > maxAttributesPerElement)
        return false;

    for (int i = 0; i < numAttributes; ++i)
    {
        const auto name = element.getAttributeName (i);
        if (name.startsWith ("base64:"))
            return false;

        for (int j = i + 1; j < numAttributes; ++j)
            if (name == element.getAttributeName (j))
                return false;
    }
    return true;
}

// Checks the attributes of an element and of every element inside it, and
// counts them all.
bool attributesFitThroughout (const juce::XmlElement& element, int depth, int& numElements)
{
    ++numElements;
    if (!hasFewDistinctAttributes (element, attributesASaveAdds (element, depth)))
        return false;

    for (const auto* child : element.getChildIterator())
        if (!child->isTextElement() && !attributesFitThroughout (*child, depth + 1, numElements))
            return false;

    return true;
}

int numParametersWithoutAnElement (const juce::XmlElement& root)
{
    return (int) std::count_if (std::begin (parameter_ids::all),
                                std::end (parameter_ids::all),
                                [&root] (const char* id)
                                { return root.getChildByAttribute (idAttribute, id) == nullptr; });
}

// The limits apply to the document as a save will write it back, so that the
// plug-in always takes again what it wrote: the root with "pairValues", each
// parameter's element with a "value", an element added for every parameter
// that none carries, and the XML declaration in front.
bool staysWithinTheLimitsOnceSaved (const juce::XmlElement& root)
{
    int numElements = 0;
    return attributesFitThroughout (root, 0, numElements) &&
           1 + numElements + numParametersWithoutAnElement (root) <= state_text::maxTags;
}
} // namespace

namespace state_codec
{
void encodeStateBlock (juce::ValueTree state, const ParameterSnapshot& values, juce::MemoryBlock& destination)
{
    // The parameter tree writes a value only into the element it last took the
    // parameter from, and only once the parameter has changed: every element
    // that carries a parameter id gets the value as it stands, whatever the
    // restored document held there.
    for (auto child : state)
        if (const auto parameter = parameterWithId (child.getProperty (idAttribute).toString()))
            child.setProperty (valueAttribute, values[*parameter], nullptr);

    const auto xml = state.createXml();
    if (xml == nullptr)
        return;

    xml->setAttribute (pairValuesAttribute, pairValuesBase);
    juce::AudioProcessor::copyXmlToBinary (*xml, destination);
}

std::optional<juce::ValueTree> decodeStateBlock (const void* data, int sizeInBytes, const juce::Identifier& stateType)
{
    const auto xml = readStateXml (data, sizeInBytes);
    if (xml == nullptr || !xml->getTagName().equalsIgnoreCase (stateType.toString()))
        return std::nullopt;

    if (!staysWithinTheLimitsOnceSaved (*xml))
        return std::nullopt;

    forgetValuesThatAreNoNumbers (*xml);
    if (!xml->hasAttribute (pairValuesAttribute))
        migrateLegacyPairValues (*xml);

    return juce::ValueTree::fromXml (*xml);
}
} // namespace state_codec
