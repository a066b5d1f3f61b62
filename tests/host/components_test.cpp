// Finding components by type on an object, handles to them, and which lifecycle calls the
// host makes to a class (it skips those the class does not have).
#include <gtest/gtest.h>

#include <memory>

#include "host/component_ref.h"
#include "host/scene_object.h"
#include "host/ui/widgets.h"

namespace {

// Small objects are built with real and test-made components, then queried by type, through
// handles and for the callbacks their classes have. Lookup goes by the order of adding and accepts
// derived classes. A Ref starts from an object rather than a component, so its answer must change
// as that object is replaced, destroyed or given a new component.
TEST(Components, FoundByTypeAreTheFirstThatAreOfIt) {
  // Asked twice each, so that answers kept from the first time are checked as well.
  for (int pass = 0; pass < 2; ++pass) {
    // The objects are new in each pass, so an answer kept from the first pass must hold for the
    // classes and not for one particular object.
    host::SceneObject text("text"), label("label"), image("image");
    auto* t3d = text.addComponent<host::Text3D>("Text3D");
    text.addComponent<host::Label>("Label");
    auto* plain = label.addComponent<host::Label>("Label");
    image.addComponent<host::Image>("Image");
    EXPECT_EQ(text.getComponent<host::Label>(), t3d) << "a 3D text is a label, and comes first";
    EXPECT_EQ(label.getComponent<host::Label>(), plain);
    EXPECT_EQ(label.getComponent<host::Text3D>(), nullptr) << "a label is no 3D text";
    EXPECT_EQ(image.getComponent<host::Label>(), nullptr);
    EXPECT_NE(image.getComponent<host::Component>(), nullptr) << "every component is one";
  }
}

TEST(Components, HandlesFollowTheirObjectAndItsEnd) {
  auto first = std::make_unique<host::SceneObject>("first");
  auto second = std::make_unique<host::SceneObject>("second");
  auto* first_label = first->addComponent<host::Label>("Label");
  auto* second_label = second->addComponent<host::Label>("Label");
  host::Ref<host::Label> ref(host::ObjRef(first.get()));
  EXPECT_EQ(ref.get(), first_label);
  // The handle is changed in place, without telling the Ref, so get() must notice the new object
  // and not return the label it found before.
  ref.handle() = host::ObjRef(second.get());  // as content bindings set it
  EXPECT_EQ(ref.get(), second_label);
  second.reset();
  EXPECT_EQ(ref.get(), nullptr) << "gone with its object";
  // A new object in the old one's place, even with a label of its own, must not bring the stale
  // handle back to life.
  host::SceneObject reuse("reuse");  // may take the freed slot
  reuse.addComponent<host::Label>("Label");
  EXPECT_EQ(ref.get(), nullptr);
  host::Ref<host::Image> none(host::ObjRef(first.get()));
  EXPECT_EQ(none.get(), nullptr) << "an object without one";
  // A failed search must not be remembered for good: the same Ref finds the image added after it
  // came up empty.
  first->addComponent<host::Image>("Image");
  EXPECT_NE(none.get(), nullptr) << "found once it has one";
}

struct Ticker : host::Component {
  void fixedTick() override {}
};
// Has no override of its own, so the check has to see the one inherited from Ticker.
struct InheritsTheTick : Ticker {};
// Being private does not stop a function from overriding a virtual one, so the private tick has to
// be reported like the public callback.
struct Listener : host::Component {
  void onAreaStay(host::SceneObject&) override {}

 private:
  void frameTick() override {}
};

TEST(Components, TheHostCallsWhatAClassHasOfItsOwn) {
  struct Case {
    const char* what;
    host::Callbacks has;
    bool fixed, frame, stay, contact;
  };
  // The default Callbacks has everything set, because a needless call to an empty function does no
  // harm while a skipped one would lose behaviour.
  const Case cases[] = {
      {"a label has none", host::callbacksOf<host::Label>(), false, false, false, false},
      {"its own fixed tick", host::callbacksOf<Ticker>(), true, false, false, false},
      {"a fixed tick from a base", host::callbacksOf<InheritsTheTick>(), true, false, false, false},
      {"a private frame tick counts", host::callbacksOf<Listener>(), false, true, true, false},
      {"a class not known is called for all", host::Callbacks{}, true, true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.has.fixed_tick, c.fixed) << c.what;
    EXPECT_EQ(c.has.frame_tick, c.frame) << c.what;
    EXPECT_EQ(c.has.area_stay, c.stay) << c.what;
    EXPECT_EQ(c.has.body_contact, c.contact) << c.what;
  }
}

}  // namespace
