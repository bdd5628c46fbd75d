/*
 * Turns what a RecordingAaxHost captured into readable text. It writes each effect's names,
 * categories, meters and procedures, then the collection's manufacturer, package names and
 * versions. Every component of every effect follows, with its fields, properties and render
 * procedures. Property values are formatted by kind: codes as four characters, stem formats in
 * hexadecimal, everything else in decimal. Property maps of any type other than the recording one
 * are skipped.
 */
#include "AaxDescriptionText.h"

#include "RecordingAaxHost.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace vantor::aax
{
namespace
{
std::string quoted (const std::string& text)
{
    // There is no escaping: quotes inside the text are written as they are.
    return "\"" + text + "\"";
}

template <typename Item, typename Format> std::string listText (const std::vector<Item>& items, Format format)
{
    // An empty list reads "none"; items are joined with ", ".
    if (items.empty())
        return "none";

    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : ", ") + format (item);
    return text;
}

std::string propertyName (TypeId id)
{
    // Unlisted ids are named just "property"; writeProperties prints the numeric id beside the
    // name.
    switch (id)
    {
        case property_id::manufacturerId: return "manufacturer id";
        case property_id::productId: return "product id";
        case property_id::nativePluginId: return "native plug-in id";
        case property_id::audioSuitePluginId: return "AudioSuite plug-in id";
        case property_id::inputStemFormat: return "input stem format";
        case property_id::outputStemFormat: return "output stem format";
        case property_id::canBypass: return "can bypass";
        case property_id::usesHostGui: return "uses the host's GUI";
        case property_id::multiMonoSupport: return "multi-mono support";
        case property_id::observesTransportState: return "observes transport state";
        case property_id::meterType: return "meter type";
        case property_id::meterOrientation: return "meter orientation";
        default: return "property";
    }
}

std::string propertyValueText (TypeId id, PropertyValue value)
{
    switch (id)
    {
        case property_id::manufacturerId:
        case property_id::productId:
        case property_id::nativePluginId:
        case property_id::audioSuitePluginId: return fourCharText ((TypeId) value);
        case property_id::inputStemFormat:
        // Eight hex digits show the format index in the upper four and the channel count in the
        // lower four, for example 0x00020003 for makeStemFormat (2, 3).
        case property_id::outputStemFormat: return hexText ((std::uint32_t) value, 8);
        default: return std::to_string (value);
    }
}

void writeProperties (std::ostream& out, const AAX_IPropertyMap* map, const std::string& indent)
{
    // A map that is not a recording map has nothing recorded and prints nothing.
    const auto* recorded = dynamic_cast<const RecordingPropertyMap*> (map);
    if (recorded == nullptr)
        return;

    // Properties are printed in the order they were added, duplicates included.
    for (const auto& [id, value] : recorded->properties)
        out << indent << "property " << id << " (" << propertyName (id) << "): " << propertyValueText (id, value)
            << "\n";
}

std::string procedureText (ProcedureId id)
{
    // Any id other than the GUI procedure is named as the parameters procedure.
    const auto name = id == ProcedureId::createEffectGui ? "create effect GUI" : "create effect parameters";
    return std::to_string ((int) id) + " (" + name + ")";
}

void writeEffect (std::ostream& out, const std::string& effectId, const RecordingEffect& effect)
{
    out << "Effect " << quoted (effectId) << "\n";
    out << "  names: " << listText (effect.names, quoted) << "\n";
    out << "  categories: " << listText (effect.categories, [] (auto category) { return std::to_string (category); })
        << "\n";
    // Each meter shows its id as four characters and its name; its properties follow one level
    // deeper.
    out << "  meters: " << listText (effect.meters, [] (const auto& m) { return fourCharText (m.id) + " " + m.name; })
        << "\n";
    for (const auto& meter : effect.meters)
        writeProperties (out, meter.properties, "    ");
    out << "  procedures: " << listText (effect.procedures, procedureText) << "\n";
    // Only the count is written here; the components themselves follow after the collection lines.
    out << "  components: " << effect.components.size() << "\n";
}

void writeComponent (std::ostream& out, size_t number, const RecordingComponent& component)
{
    out << "\nComponent " << number << "\n";

    for (const auto& field : component.fields)
        out << "  field " << field.index << ": " << field.description << "\n";

    for (const auto& map : component.propertyMaps)
        writeProperties (out, map.get(), "  ");

    for (const auto* properties : component.renderProcedures)
    {
        // Tells whether the render procedure was registered with one of this component's own maps;
        // a null map or one from elsewhere reads "without".
        const auto ownsMap = std::any_of (component.propertyMaps.begin(),
                                          component.propertyMaps.end(),
                                          [properties] (const auto& map) { return map.get() == properties; });
        out << "  render procedure: native, " << (ownsMap ? "with the component's property map" : "without") << "\n";
    }
}
} // namespace

std::string hexText (std::uint32_t value, int numDigits)
{
    std::ostringstream text;
    // The "0x" is written as text, so only the digits are upper case, and setw pads only the
    // digits; hexText (255, 4) gives 0x00FF.
    text << "0x" << std::uppercase << std::hex << std::setw (numDigits) << std::setfill ('0') << value;
    return text.str();
}

std::string fourCharText (TypeId code)
{
    std::string text{"'"};
    // The most significant byte comes first, so the code reads as it was written; bytes are not
    // checked for being printable.
    for (int shift = 24; shift >= 0; shift -= 8)
        text += (char) ((code >> shift) & 0xff);
    return text + "'";
}

std::string describeRecording (const RecordingAaxHost& host)
{
    std::ostringstream out;
    const auto& collection = host.collection;

    // All effects come first, then the collection lines once, then the components of every effect,
    // numbered from 1 within each effect.
    for (const auto& [effectId, effect] : collection.effects)
        writeEffect (out, effectId, *effect);

    out << "Manufacturer: " << listText (collection.manufacturerNames, quoted) << "\n";
    out << "Packages: " << listText (collection.packageNames, quoted) << "\n";
    out << "Package version: " << listText (collection.packageVersions, [] (auto v) { return hexText (v, 8); }) << "\n";

    for (const auto& [effectId, effect] : collection.effects)
        for (size_t i = 0; i < effect->components.size(); ++i)
            writeComponent (out, i + 1, *effect->components[i]);

    return out.str();
}
} // namespace vantor::aax
