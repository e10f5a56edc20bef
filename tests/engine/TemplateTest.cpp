/*
 * Loads objects from YAML templates and checks that copies, embedded templates and error messages
 * come out right. Door holds a field of each kind a template can fill here and describes them to
 * the loader, which uses that one description to read values and to tell a wrong name or type. The
 * fixture registers Door and writes two templates; the cases copy or embed them and look where the
 * references of the copy lead.
 */
#include <gmock/gmock.h>

#include "engine/assets/Registry.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class Door final : public Component {
public:
    enum class Swing { In, Out };

    struct Hinge {
        Ref<Transform> pin;

        // Gives the entries of a list their own named fields, so a reference inside one is
        // re-aimed in a copy as well.
        void Describe(Fields& fields) { fields.Add("pin", pin); }
    };

    float width = 1;
    Swing swing = Swing::In;
    Color paint;
    Ref<GameObject> leaf;
    Ref<GameObject> spare;
    std::vector<Hinge> hinges;
    BoundHandler onKnock;
    int knocks = 0;

    void Describe(Fields& fields) override {
        fields.Add("width", width);
        fields.Add("swing", swing);
        fields.Add("paint", paint);
        // A reference given with Add must be present in the file; one given with Optional may be
        // left out.
        fields.Add("leaf", leaf);
        fields.Optional("spare", spare);
        fields.Add("hinges", hinges);
        fields.Add("onKnock", onKnock);
        // Publishes the method under a name, so that "call: Knock, with: 3" in a file can find it
        // and pass 3.
        fields.Handler("Knock", &Door::Knock);
    }

    void Knock(int times) { knocks += times; }
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        Registry::instance().Add<Door>();
        WriteAsset("Spare.yaml", "");
        // Leaf and Pin name objects inside the template's own tree, while res:Spare names another
        // template. The colour's last pair, 80, is its alpha: 128 of 255.
        WriteAsset("Door.yaml", R"(
Door: {width: 2, swing: Out, paint: "#FF000080", leaf: Leaf, spare: res:Spare, hinges: [{pin: Pin}],
       onKnock: {call: Knock, with: 3}}
children:
  Leaf: {children: {Pin: {position: [0, 1]}}}
)");
    }
};

TEST_F(TemplateTest, ACopysInnerReferencesPointIntoTheCopy) {
    const GameObject& source = *Resources::LoadTemplate("Door");
    Door& door = *Instantiate(source).GetComponent<Door>();

    EXPECT_EQ(door.swing, Door::Swing::Out);
    EXPECT_EQ(door.paint, Color(1, 0, 0, 128 / 255.f));
    EXPECT_EQ(&door.leaf->transform(), door.transform().Find("Leaf"));
    EXPECT_EQ(door.hinges.at(0).pin, door.transform().Find("Leaf/Pin"));
    // A reference that leads out of the tree is kept as it is: the copy shares the same template.
    EXPECT_EQ(door.spare, Resources::LoadTemplate("Spare"));
    door.onKnock();
    EXPECT_EQ(door.knocks, 3);
    // The knock reached the copy alone, so the handler too was re-aimed from the template to the
    // copy.
    EXPECT_EQ(source.GetComponent<Door>()->knocks, 0);
}

TEST_F(TemplateTest, ACopyOfAHandlerBoundFromCodeEndsWithItsFirstTarget) {
    Door& door = *Instantiate(*Resources::LoadTemplate("Door")).GetComponent<Door>();
    int calls = 0;
    // A function bound from code cannot be re-aimed at a copy as a named handler can. The copy
    // calls the same function, for as long as the door it was bound to lives.
    door.onKnock.Bind(door, [&calls] { ++calls; });
    const Door& copy = *Instantiate(door.gameObject()).GetComponent<Door>();
    copy.onKnock();
    DestroyImmediate(&door.gameObject());
    copy.onKnock();
    // The first knock counted; the one after the door's end did nothing.
    EXPECT_EQ(calls, 1);
}

TEST_F(TemplateTest, EachEmbeddedTemplateKeepsToItsOwnTreeAndCanBeOverridden) {
    // Front changes the width and, through the path Leaf/Pin, a child deep inside the template;
    // Back shows that neither change leaks into the other copy. The layer set at the top passes
    // down into both.
    const Transform& house = Spawn(R"(
layer: 7
children:
  Front: {template: Door, Door: {width: 3}, children: {Leaf/Pin: {position: [0, 5]}}}
  Back: {template: Door}
)")
                                 .transform();

    const Door& front = *house.Find("Front")->gameObject().GetComponent<Door>();
    const Door& back = *house.Find("Back")->gameObject().GetComponent<Door>();
    EXPECT_EQ(front.width, 3);
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(front.hinges[0].pin->localPosition().y, 5);
    EXPECT_EQ(back.hinges[0].pin->localPosition().y, 1);
    EXPECT_EQ(back.leaf->layer(), 7);
}

TEST_F(TemplateTest, AFaultNamesItsFileLineAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"Door:\n  leaf: .\n  widht: 2", ".yaml:3: widht: unknown field"},
        {"Door:\n  width: wide", ".yaml:2: width: 'wide' is no number"},
        {"Door: {swing: Up}", ".yaml:1: swing: 'Up' is no Swing"},
        {"layer: 1\nDoor: {width: 2}", ".yaml:2: Door: the reference 'leaf' is missing"},
        {"Door: {leaf: Nowhere}", "leaf: there is no object 'Nowhere'"},
        {"Door: {leaf: X}\nchildren: {A: {children: {X: }}, B: {children: {X: }}}", "leaf: 'X' could be"},
        {"Door: {leaf: ., onKnock: Ring}", "has the handler 'Ring'"},
        {"Dor: {}", ".yaml:1: Dor: unknown component"},
        {"layer: 1\nlayer: 2", ".yaml:2: layer: the key is given twice"},
        {"template: Loop", "'Loop' embeds itself"},
        {"children: [", ".yaml:1: "},
    };
    // A template that embeds itself would otherwise be expanded without end.
    WriteAsset("Loop.yaml", "template: Loop");
    for (const auto& [yaml, message] : cases) {
        const auto spawn = [&, text = yaml] { Spawn(text); };
        EXPECT_THAT(spawn, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace vantrel
