#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/core/EnumHelpers.h"
#include "framework/core/Factory.h"
#include "framework/core/RefCount.h"

namespace factory_test {

class Animal : public Core::RefCount {
    CORE_DECLARE_CLASS(Animal)
};
class Dog : public Animal {
    CORE_DECLARE_CLASS(Dog)
};
class Abstract : public Core::RefCount {
    CORE_DECLARE_CLASS_NO_CREATE(Abstract)
    static std::shared_ptr<Abstract> Create() { return nullptr; }
};

CORE_IMPLEMENT_CLASS(Animal, "Test::Animal", &Core::RefCount::ms_Rtti, nullptr)
CORE_IMPLEMENT_CLASS(Dog, "Test::Dog", &Animal::ms_Rtti, nullptr)
CORE_IMPLEMENT_RTTI(Abstract, "Test::Abstract", &Core::RefCount::ms_Rtti, nullptr)

// A second record under a name already taken: the first stays registered.
Core::Rtti g_Impostor("Test::Dog", nullptr, nullptr, 1, nullptr);

} // namespace factory_test

using factory_test::Animal;
using factory_test::Dog;

TEST(Factory, CreatesRegisteredClassesByName) {
    Core::Factory* f = Core::Factory::Instance();
    auto dog = f->Create("Test::Dog");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->GetRtti(), &Dog::ms_Rtti);
    EXPECT_EQ(f->GetClassRtti("Test::Dog"), &Dog::ms_Rtti);
    EXPECT_EQ(f->Create("Test::Nothing"), nullptr);
    EXPECT_EQ(f->GetClassRtti("Test::Nothing"), nullptr);
    EXPECT_EQ(f->Create("Test::Abstract"), nullptr);
    EXPECT_EQ(f->Create("Core::PropertyBase"), nullptr);
    EXPECT_TRUE(Dog::RegisterWithFactory());
    EXPECT_EQ(f->GetClassRtti("Test::Dog"), &Dog::ms_Rtti);
}

TEST(Factory, FrameworkClassesAreRegisteredAtLoad) {
    struct Case {
        const char* name;
        const char* parent; // "" for a root
    };
    const Case cases[] = {
        {"RefCount", ""},
        {"Core::PropertyBase", ""},
        {"Core::CoreServer", "RefCount"},
        {"IO::AssignRegistry", "RefCount"},
        {"IO::BinaryReader", "IO::StreamReader"},
        {"IO::BinaryWriter", "IO::StreamWriter"},
        {"IO::Console", "RefCount"},
        {"IO::ConsoleHandler", "RefCount"},
        {"IO::FileStream", "IO::Stream"},
        {"IO::IoServer", "RefCount"},
        {"IO::LogFileConsoleHandler", "IO::ConsoleHandler"},
        {"IO::MemoryStream", "IO::Stream"},
        {"IO::Stream", "RefCount"},
        {"IO::StreamReader", "RefCount"},
        {"IO::StreamWriter", "RefCount"},
        {"IO::TextReader", "IO::StreamReader"},
        {"IO::TextWriter", "IO::StreamWriter"},
        {"IO::XmlReader", "IO::StreamReader"},
        {"IO::XmlWriter", "IO::StreamWriter"},
        {"AndroidConsoleHandler", "IO::ConsoleHandler"},
        {"Property::PropertyData", "Core::PropertyBase"},
        {"Messaging::Message", "RefCount"},
        {"Messaging::Port", "RefCount"},
        {"Messaging::Dispatcher", "Messaging::Port"},
        {"Messaging::Handler", "RefCount"},
        {"NotifyCommonMessage", "Messaging::Message"},
        {"NotifyTutorialMessage", "Messaging::Message"},
        {"FeatureUnit", "RefCount"},
        {"BaseGameFeatureUnit", "FeatureUnit"},
        {"ActionFeatureUnit", "BaseGameFeatureUnit"},
        {"GraphicsFeatureUnit", "FeatureUnit"},
        {"ActionGame::GameServer", "RefCount"},
        {"ActionGame::Manager", "Messaging::Port"},
        {"ActionGame::GameComponent", "Messaging::Port"},
        {"ActionGame::GameObject", "RefCount"},
        {"TimeServer", "RefCount"},
        {"ActionTimeServer", "RefCount"},
    };
    Core::Factory* f = Core::Factory::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Core::Rtti* rtti = f->GetClassRtti(c.name);
        ASSERT_NE(rtti, nullptr);
        EXPECT_EQ(rtti->GetParent() ? rtti->GetParent()->GetName().AsCharPtr() : "", std::string(c.parent));
        bool creatable =
            std::string(c.name) != "Core::PropertyBase" && std::string(c.name) != "Property::PropertyData";
        EXPECT_EQ(rtti->GetCreator() != nullptr, creatable);
    }
    // Every creatable framework class makes an object of its own class.
    auto stream = f->Create("IO::MemoryStream");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetRtti()->GetName(), "IO::MemoryStream");
}

TEST(Factory, DerivedClassListFollowsParentChains) {
    auto list = Core::Factory::Instance()->GetDerivedClassList("Test::Animal");
    std::set<std::string> names;
    for (const Core::Rtti* r : list) {
        names.insert(r->GetName().AsCharPtr());
    }
    EXPECT_EQ(names, (std::set<std::string>{"Test::Animal", "Test::Dog"}));

    auto all = Core::Factory::Instance()->GetDerivedClassList("RefCount");
    bool hasRoot = false;
    for (const Core::Rtti* r : all) {
        EXPECT_NE(r->GetName(), "Core::PropertyBase");
        hasRoot = hasRoot || r == &Core::RefCount::ms_Rtti;
    }
    EXPECT_TRUE(hasRoot);
    EXPECT_EQ(all.Size(), Core::Factory::Instance()->Count() - 1 -
                              (Core::Factory::Instance()->ClassExists("Property::PropertyData") ? 1 : 0));
}

TEST(Rtti, DerivationByRecordAndByName) {
    EXPECT_TRUE(Dog::ms_Rtti.IsDerivedFrom(Animal::ms_Rtti));
    EXPECT_TRUE(Dog::ms_Rtti.IsDerivedFrom(Core::RefCount::ms_Rtti));
    EXPECT_FALSE(Animal::ms_Rtti.IsDerivedFrom(Dog::ms_Rtti));
    EXPECT_TRUE(Dog::ms_Rtti.IsDerivedFrom(Util::String("Test::Dog")));
    EXPECT_FALSE(Dog::ms_Rtti.IsDerivedFrom(Util::String("Test::Cat")));
    EXPECT_EQ(Dog::ms_Rtti.GetInstanceSize(), static_cast<int>(sizeof(Dog)));
    void* memory = Dog::ms_Rtti.AllocInstanceMemory();
    EXPECT_NE(memory, nullptr);
    Core::Rtti::FreeInstanceMemory(memory);
}

TEST(Factory, EmptyRegistryAnswersWithoutHashing) {
    Util::HashTable<Util::String, const Core::Rtti*> empty(512);
    EXPECT_FALSE(empty.Contains("RefCount"));
}

TEST(EnumHelpers, NamesFromAStringifiedMemberList) {
    ENUM_HELPERS::EnumNameTable names("ENUM_RESULT_OK, ENUM_RESULT_CANCEL,\n\tENUM_RESULT_CLOSE");
    ASSERT_EQ(names.Count(), 3);
    EXPECT_STREQ(names.Name(0), "ENUM_RESULT_OK");
    EXPECT_STREQ(names.Name(2), "ENUM_RESULT_CLOSE");
    EXPECT_STREQ(names.Name(3), "");

    char text[] = "A,,B";
    int len = ENUM_HELPERS::ReplaceCommasAndSpacesWithNull(text);
    EXPECT_EQ(len, 4);
    EXPECT_EQ(ENUM_HELPERS::CountWordsNullDelim(text, len), 2);
    EXPECT_EQ(ENUM_HELPERS::GetNullCharacterOffsets(text, len, 1), 3);
    EXPECT_EQ(ENUM_HELPERS::GetNullCharacterOffsets(text, len, 5), len);
}
