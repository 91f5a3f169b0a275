/*
 * Loads small assets, templates and scenes and checks inheritance, references, overrides, events
 * and error messages. The constructor registers the two test types and adds the basic files, which
 * the tests then extend, copy or break. Templates are reached through Content, while Find looks
 * among the objects in the world, which is how the tests tell a copy from its original.
 */
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

// The gaps show that content uses the declared values and not positions, and 256 needs more than
// one byte.
enum class Mood { Calm, Angry = 4, Loud = 256 };

struct Recipe : DataAsset {
    static void Describe(TypeBuilder<Recipe> type) {
        type.Base<DataAsset>().Field("salt", &Recipe::salt).Field("next", &Recipe::next);
    }

    float salt = 0;
    Ref<Recipe> next;
};

// Has one field for each kind of value that content can fill: enum, colour, list, shared list, map
// keyed by asset, component, asset and event.
struct Gadget : Component {
    static void Describe(TypeBuilder<Gadget> type) {
        // The member behind "friend" has another name because that word is reserved in C++.
        type.Base<Component>()
            .Field("mood", &Gadget::mood)
            .Field("color", &Gadget::color)
            .Field("sizes", &Gadget::sizes)
            .Field("shared", &Gadget::shared)
            .Field("prices", &Gadget::prices)
            .Field("friend", &Gadget::friendly)
            .Field("recipe", &Gadget::recipe)
            .Field("onUse", &Gadget::onUse)
            .Method("Grow", &Gadget::Grow);
    }
    // Leaves a trace of each call and its argument, so a test can see which gadget an event
    // reached.
    void Grow(int size) { sizes.push_back(size); }

    Mood mood = Mood::Calm;
    Color color;
    std::vector<int> sizes;
    Shared<std::vector<Ref<GameObject>>> shared;
    OrderedMap<Ref<Recipe>, int> prices;
    Ref<Gadget> friendly;
    Ref<Recipe> recipe;
    EngineEvent<int> onUse;
};

class ContentTest : public WorldTest {
protected:
    ContentTest() {
        types.Add<Recipe, Gadget>();
        AddBasics();
    }

    // Separate from the constructor because RestartWorld drops the content but keeps the
    // registered types, so only this part is repeated.
    void AddBasics() {
        AddContent("food/all.json", R"([
            {"type": "Recipe", "salt": 1, "each": ["Soup", {"name": "Pie", "next": "@food/Stew"}]},
            {"name": "Stew", "extends": "@food/Soup", "next": "@food/Pie"}])");
        // The Grow entry gives no arguments and receives the event's own value, while SetActive is
        // called with the fixed false.
        AddContent("templates/box.json", R"({"name": "Box", "components": [
            {"type": "Gadget", "id": "outer", "friend": "#Lid", "sizes": [1], "shared": ["#Lid"],
             "prices": {"@food/Soup": 1, "@food/Pie": 2}, "recipe": "@food/Stew",
             "onUse": [{"target": "#inner", "method": "Grow"},
                       {"target": "#Lid", "method": "SetActive", "arguments": [false]}]}],
            "children": [{"name": "Lid", "components": [{"type": "Gadget", "id": "inner"}]}]})");
    }
};

TEST_F(ContentTest, AssetsComeInGroupsExtendEachOtherAndMayFormCircles) {
    const Ref<Recipe> stew = Content<Recipe>("@food/Stew");
    EXPECT_EQ(stew->salt, 1);
    // Stew leads to Pie and Pie back to Stew, so a loader that finished each asset before handing
    // out references to it would never end.
    EXPECT_EQ(stew->next->next, stew);
    const Ref<Recipe> copy = Duplicate(stew);
    EXPECT_NE(copy, stew);
    // The copy is shallow: it refers to the same next asset.
    EXPECT_EQ(copy->next, stew->next);
}

TEST_F(ContentTest, ACopyOfATemplateRefersToItsOwnPartsAndSharesAssets) {
    const Ref<Gadget> original = Content<Gadget>("@templates/Box");
    const Ref<Gadget> copy = Instantiate(original->GetGameObject())->GetComponent<Gadget>();
    // References inside the template are redirected to the matching parts of the copy; the asset
    // reference below is left alone.
    EXPECT_EQ(copy->friendly, Find<Gadget>("Box/Lid"));
    EXPECT_THAT(*copy->shared, ElementsAre(Find("Box/Lid")));
    EXPECT_EQ(copy->recipe, original->recipe);

    copy->onUse.Invoke(7);
    EXPECT_THAT(copy->friendly->sizes, ElementsAre(7));
    EXPECT_FALSE(Find("Box/Lid")->ActiveSelf());
    // The event was copied with its targets redirected too, so the template's own lid has not
    // grown.
    EXPECT_THAT(original->friendly->sizes, IsEmpty());
}

TEST_F(ContentTest, EachUseOfATemplateHasItsOwnNamesAndOverrides) {
    // "+sizes" appends to the inherited list, and "prices" replaces single keys, leaving Soup at
    // 1. One also refers to a part of Two, which comes later in the list, so names are resolved
    // after all objects are known.
    LoadObjects(R"([
        {"name": "One", "extends": "@templates/Box", "overrides": {
            "#outer": {"+sizes": [2], "prices": {"@food/Pie": 5}, "mood": ["Angry", "Loud"],
                       "color": "#ff000080", "recipe": {"salt": 3}},
            "#Lid:Gadget": {"friend": "#Two/inner"},
            "#Lid": {"position": [0, 1, 0]}}},
        {"name": "Two", "extends": "@templates/Box"}])");
    const Ref<Gadget> one = Find<Gadget>("One"), two = Find<Gadget>("Two");
    EXPECT_THAT(one->sizes, ElementsAre(1, 2));
    EXPECT_THAT(two->sizes, ElementsAre(1));
    EXPECT_EQ(one->prices.At(Content<Recipe>("@food/Soup")), 1);
    EXPECT_EQ(one->prices.At(Content<Recipe>("@food/Pie")), 5);
    // A list of names combines their bits: 4 | 256 = 260.
    EXPECT_EQ(static_cast<int>(one->mood), 260);
    EXPECT_EQ(one->color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(one->recipe->salt, 3);
    // Both sides are the inner gadget of Two, reached from One through the overridden friend.
    EXPECT_EQ(one->friendly->friendly, two->friendly);
    EXPECT_THAT(one->friendly->GetTransform()->Position(), IsNear({0, 1, 0}));
}

TEST_F(ContentTest, EveryMistakeIsReportedWithItsFilePlaceAndNearestName) {
    const auto gadget = [](const char* fields) {
        // Doubled braces are literal ones in a format string; the single pair takes the fields.
        return fmt::format(R"({{"name": "T", "components": [{{"type": "Gadget", {}}}]}})", fields);
    };
    // Pairs the text of a template file with a part of the message it must cause. 4000000000 is
    // above the largest 32-bit int, 2147483647, and the run of brackets must end in a message and
    // not exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {gadget(R"("size": [])"), R"(T/Gadget: no field "size"; did you mean "sizes"?)"},
        {gadget(R"("sizes": [1, "2"])"), "T/Gadget.sizes[1]: expected"},
        {gadget(R"("sizes": [4000000000])"), "out of range"},
        {gadget(R"("mood": "Angy")"), R"(did you mean "Angry"?)"},
        {gadget(R"("recipe": "@food/Sop")"), R"(did you mean "@food/Soup"?)"},
        {gadget(R"("recipe": "@templates/Box")"), "expected a Recipe, found Box"},
        {gadget(R"("friend": "#nobody")"), R"(no object or component "#nobody")"},
        {gadget(R"("onUse": [{"target": "#self:Gadget", "method": "Grw"}])"), R"(mean "Grow"?)"},
        {R"({"name": "T", "components": [{"type": "Gadet"}]})", R"(did you mean "Gadget"?)"},
        {R"({"name": "T", "components": [{"type": "BlinkWhenLowState"}]})",
         "a class is known to content once the Register...Types function of its folder registers"},
        {R"({"name": "T", "components": [{"type": "Recipe"}]})",
         "Recipe is not a Component: the Base of its Describe must be Component or a class "
         "derived"},
        {R"({"name": "T", "children": [{"extends": "@templates/T"}]})", "in a circle"},
        {R"({"name": "T", "extends": "@templates/T"})", "in a circle"},
        {R"({"name": "Box"})", "is also in templates/box.json"},
        {R"({"name": "T", "position": [1, )", "line"},
        {std::string(100000, '['), "line"}};
    for (const auto& [text, expected] : cases) {
        // Each case starts afresh, so that the previous broken file adds no message of its own.
        RestartWorld();
        AddBasics();
        AddContent("templates/t.json", text);
        EXPECT_THAT(
            Service<ContentLibrary>().CheckAll(),
            ElementsAre(AllOf(testing::StartsWith("templates/t.json"), HasSubstr(expected))));
    }
}

TEST_F(ContentTest, ASceneWithMistakesReportsThemTogetherAndLeavesNothingBehind) {
    EXPECT_THAT(
        [&] { LoadObjects(R"([{"name": "A", "postion": 1}, {"name": "B", "layer": "X"}])"); },
        testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("postion"), HasSubstr("\"X\""))));
    // Even the parts of the scene that were valid must not remain.
    EXPECT_THAT(RootObjects(), IsEmpty());
}

TEST_F(ContentTest, AnUntypedValueFitsItsOwnTypeAndAReferenceAnyClassOfItsTarget) {
    const Ref<Recipe> soup = Content<Recipe>("@food/Soup");
    // What counts is the object's actual class, not the type of the reference it was stored as.
    EXPECT_EQ(Any(Ref<Object>(soup)).As<Ref<Recipe>>(), soup);
    EXPECT_THROW(Any(soup).As<Ref<Gadget>>(), InvalidCastError);
    // Numbers are not converted, not even from int to float.
    EXPECT_THROW(Any(1).As<float>(), InvalidCastError);
    EXPECT_THROW(Any().As<int>(), InvalidCastError);
    // An empty value reads as a null reference, but has no meaning as a number and throws above.
    EXPECT_FALSE(Any().As<Ref<Recipe>>());
    // The name shows neither the shared pointer nor the references, just the list and its element
    // class.
    EXPECT_EQ(TypeOf<Shared<std::vector<Ref<GameObject>>>>().Name(), "List<GameObject>");
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
