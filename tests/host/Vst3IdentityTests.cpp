// Reads the factory of the built VST3 module directly, as a VST3 host does
// before it creates anything.

#include "HostedPlugin.h"

#include <gtest/gtest.h>
#include <pluginterfaces/base/ipluginbase.h>

#include <array>
#include <dlfcn.h>

namespace
{
using namespace Steinberg;

// Builds the 16 bytes a class id holds in memory from its two leading 32-bit words, followed by
// eight fixed bytes that both classes share. Under COM_COMPATIBLE the first word goes least
// significant byte first, and the second word goes upper half first with each half least
// significant byte first. For example, l2 = 0x9182FAEB becomes 82 91 EB FA there, and 91 82 FA EB
// elsewhere.
std::array<unsigned char, 16> classId (uint32 l1, uint32 l2)
{
#if COM_COMPATIBLE
    // Windows: l1 and both halves of l2 least significant byte first.
    return {(unsigned char) l1,
            (unsigned char) (l1 >> 8),
            (unsigned char) (l1 >> 16),
            (unsigned char) (l1 >> 24),
            (unsigned char) (l2 >> 16),
            (unsigned char) (l2 >> 24),
            (unsigned char) l2,
            (unsigned char) (l2 >> 8),
            'V',
            'n',
            'T',
            'r',
            'V',
            'T',
            'U',
            'P'};
#else
    // Elsewhere the SDK keeps every word most significant byte first.
    return {(unsigned char) (l1 >> 24),
            (unsigned char) (l1 >> 16),
            (unsigned char) (l1 >> 8),
            (unsigned char) l1,
            (unsigned char) (l2 >> 24),
            (unsigned char) (l2 >> 16),
            (unsigned char) (l2 >> 8),
            (unsigned char) l2,
            'V',
            'n',
            'T',
            'r',
            'V',
            'T',
            'U',
            'P'};
#endif
}

// Copies a TUID into a std::array so that EXPECT_EQ can compare whole ids with == and print both
// of them when they differ.
std::array<unsigned char, 16> bytesOf (const TUID id)
{
    std::array<unsigned char, 16> bytes{};
    std::memcpy (bytes.data(), id, 16);
    return bytes;
}

// True when every one of the size bytes is zero. This checks that a fixed-size string field was
// cleared along its whole length and not only at its first character.
bool allZero (const char* field, size_t size)
{
    return std::all_of (field, field + size, [] (char c) { return c == 0; });
}

// Appends one character per char16 code unit up to the terminating zero, so only text without
// surrogate pairs comes through unchanged.
juce::String fromUtf16 (const char16* text)
{
    juce::String result;
    for (; *text != 0; ++text)
        result += juce::String::charToString ((juce::juce_wchar) *text);
    return result;
}

// Loads the module and obtains its factory before each test, then undoes both after it in reverse
// order.
class Vst3Module : public testing::Test
{
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves every symbol at load time, so an unresolved symbol fails here rather
        // than in the middle of a test.
        handle = dlopen (hosted_plugin::binary().getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE (handle, nullptr) << dlerror();

        using ModuleEntry = bool (*) (void*);
        // ModuleEntry has to succeed on the handle before GetPluginFactory is called.
        auto entry = reinterpret_cast<ModuleEntry> (dlsym (handle, "ModuleEntry"));
        ASSERT_NE (entry, nullptr);
        ASSERT_TRUE (entry (handle));

        auto getFactory = reinterpret_cast<GetFactoryProc> (dlsym (handle, "GetPluginFactory"));
        ASSERT_NE (getFactory, nullptr);
        // The fixture owns the returned factory reference and releases it in TearDown.
        factory = getFactory();
        ASSERT_NE (factory, nullptr);
    }

    // TearDown also runs when an ASSERT stopped SetUp early, which is why each step checks for
    // null. The factory is released before ModuleExit and dlclose because its code lives in the
    // module being unloaded.
    void TearDown() override
    {
        if (factory != nullptr)
            factory->release();
        if (handle != nullptr)
        {
            // ModuleExit is called only when the module exports it.
            if (auto exit = reinterpret_cast<bool (*)()> (dlsym (handle, "ModuleExit")))
                exit();
            dlclose (handle);
        }
    }

    // Returns null when the factory does not offer IPluginFactory3. A non-null result carries a
    // reference the caller releases, as the class test does.
    IPluginFactory3* factory3()
    {
        IPluginFactory3* result = nullptr;
        factory->queryInterface (IPluginFactory3::iid, reinterpret_cast<void**> (&result));
        return result;
    }

    void* handle = nullptr;
    IPluginFactory* factory = nullptr;
};
} // namespace

TEST_F (Vst3Module, FactoryInformation)
{
    // Every field starts non-empty, including flags of 0x55, so each expectation shows that
    // getFactoryInfo overwrote that field.
    PFactoryInfo info ("stale vendor", "stale url", "stale email", 0x55);
    ASSERT_EQ (factory->getFactoryInfo (&info), kResultOk);
    EXPECT_STREQ (info.vendor, "Vantor Audio");
    EXPECT_STREQ (info.url, "https://www.vantoraudio.com");
    // The email must be zero through its whole buffer, so no part of "stale email" may remain.
    EXPECT_TRUE (allZero (info.email, sizeof (info.email)));
    EXPECT_EQ (info.flags, 16);
}

TEST_F (Vst3Module, TwoClassesWithIdsFromTheCodes)
{
    // The loop below reads exactly indices 0 and 1.
    ASSERT_EQ (factory->countClasses(), 2);

    auto* f3 = factory3();
    ASSERT_NE (f3, nullptr);

    struct Expected
    {
        const char* category;
        std::array<unsigned char, 16> id;
    };
    // Both ids share the first word and differ only in the second. The rows follow the factory's
    // index order.
    const Expected expected[] = {{"Audio Module Class", classId (0xABCDEF01, 0x9182FAEB)},
                                 {"Component Controller Class", classId (0xABCDEF01, 0x1234ABCD)}};

    for (int32 index = 0; index < 2; ++index)
    {
        SCOPED_TRACE (index);
        PClassInfo2 info;
        ASSERT_EQ (f3->getClassInfo2 (index, &info), kResultOk);
        EXPECT_EQ (bytesOf (info.cid), expected[index].id);
        EXPECT_EQ (info.cardinality, 0x7FFFFFFF);
        EXPECT_STREQ (info.category, expected[index].category);
        EXPECT_STREQ (info.name, "Vantor Upmix");
        EXPECT_EQ (info.classFlags, 0u);
        EXPECT_STREQ (info.subCategories, "Fx");
        EXPECT_STREQ (info.vendor, "Vantor Audio");
        EXPECT_STREQ (info.version, "1.2.0");
        // The SDK bundled with the framework announces its own version.
        EXPECT_TRUE (juce::String (info.sdkVersion).startsWith ("VST 3.7.")) << info.sdkVersion;

        // The wide record must agree with the narrow one field for field, including the SDK
        // version string.
        PClassInfoW wide;
        ASSERT_EQ (f3->getClassInfoUnicode (index, &wide), kResultOk);
        EXPECT_EQ (bytesOf (wide.cid), expected[index].id);
        EXPECT_EQ (wide.cardinality, 0x7FFFFFFF);
        EXPECT_STREQ (wide.category, expected[index].category);
        EXPECT_EQ (fromUtf16 (wide.name), "Vantor Upmix");
        EXPECT_EQ (wide.classFlags, 0u);
        EXPECT_STREQ (wide.subCategories, "Fx");
        EXPECT_EQ (fromUtf16 (wide.vendor), "Vantor Audio");
        EXPECT_EQ (fromUtf16 (wide.version), "1.2.0");
        EXPECT_EQ (fromUtf16 (wide.sdkVersion), juce::String (info.sdkVersion));
    }
    f3->release();
}

TEST_F (Vst3Module, CreatesNothingForAnUnknownClassId)
{
    // This shares its second word with the audio class and differs only in the first word, so a
    // lookup that compared only part of the id would wrongly match it.
    const auto unknown = classId (0x12345678, 0x9182FAEB);
    TUID id;
    std::memcpy (id, unknown.data(), 16);
    // The non-null preset shows that a failed createInstance writes null instead of leaving the
    // pointer unchanged.
    void* object = reinterpret_cast<void*> (0x1);
    EXPECT_NE (factory->createInstance (id, FUnknown::iid, &object), kResultOk);
    EXPECT_EQ (object, nullptr);
}
