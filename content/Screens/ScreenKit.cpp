/*
 * Builds the common parts of the game's screens, so that they share one look. The constructor
 * draws the sprites and makes the button settings once, in the engine's asset library; the builder
 * methods then reuse them for each object they create. Object and Place, or Fill, make the bare
 * rectangle, and Label, Picture, Card, Face and the button builders put their components on it.
 * Screen makes the hidden root of a whole screen, and ModalCard adds a card and a title to such a
 * root.
 */
#include "content/Screens/ScreenKit.h"

#include "content/Feedback.h"
#include "content/Screens/ScreenArt.h"
#include "engine/core/Errors.h"
#include "engine/render/Material.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ModalDimmer.h"
#include "sdk/Scripts/Other/SafeAreaFitter.h"
#include "sdk/Scripts/UI/Buttons/Modules/ButtonAnimationModule.h"
#include "sdk/Scripts/UI/Buttons/Modules/ButtonSaturationModule.h"

namespace BrindleLink::Content {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kText{1.0f, 0.973f, 0.878f, 1.0f};
constexpr Color kShadow{0.11f, 0.05f, 0.22f, 0.85f};

// Gives the sprite the same border on all four sides, for images of type Sliced: the corners keep
// their size while the middle stretches to the rectangle.
engine::Ref<engine::Sprite> sliced(engine::AssetLibrary& io_Assets, const std::string& i_Name, engine::Image i_Image, float i_Border)
{
    auto& sprite = io_Assets.Create<engine::Sprite>(i_Name, std::move(i_Image));
    sprite.SetBorder(engine::Vector4(i_Border));
    return sprite;
}

engine::Ref<engine::Sprite> buttonArt(engine::AssetLibrary& io_Assets, const std::string& i_Name, Color i_Top, Color i_Bottom,
                                      Color i_Lip)
{
    // A border of 46 on each side of 128 pixels leaves a middle of 36 to stretch.
    return sliced(io_Assets, "Screen Button " + i_Name, engine::ProceduralArt::RoundedButton(128, 128, 40, i_Top, i_Bottom, i_Lip, 14),
                  46);
}

} // namespace

ScreenKit::ScreenKit(engine::Engine& io_Engine, const Feedback& i_Feedback) : m_Engine(io_Engine), m_Feedback(i_Feedback)
{
    engine::AssetLibrary& assets = io_Engine.GetAssets();
    panel = sliced(assets, "Screen Card",
                   engine::ProceduralArt::RoundedPanel(160, 160, 56, {0.33f, 0.22f, 0.62f, 1.0f}, {0.20f, 0.12f, 0.42f, 1.0f},
                                                       {1, 1, 1, 0.35f}, 5),
                   64);
    inset = sliced(assets, "Screen Inset",
                   engine::ProceduralArt::RoundedPanel(96, 96, 32, {0.10f, 0.06f, 0.24f, 0.7f}, {0.14f, 0.08f, 0.30f, 0.7f},
                                                       {0, 0, 0, 0.25f}, 3),
                   36);
    // The array is indexed by the eButton value, and Skin and MakeToggle look it up the same way.
    // A new colour needs its own entry here before it is used.
    m_Buttons[static_cast<int>(eButton::Gold)] = buttonArt(assets, "Gold", {1.0f, 0.80f, 0.30f, 1}, {0.96f, 0.52f, 0.16f, 1},
                                                           {0.70f, 0.30f, 0.10f, 1});
    m_Buttons[static_cast<int>(eButton::Green)] = buttonArt(assets, "Green", {0.55f, 0.92f, 0.42f, 1}, {0.22f, 0.68f, 0.28f, 1},
                                                            {0.10f, 0.40f, 0.16f, 1});
    m_Buttons[static_cast<int>(eButton::Blue)] = buttonArt(assets, "Blue", {0.50f, 0.76f, 1.0f, 1}, {0.24f, 0.44f, 0.92f, 1},
                                                           {0.12f, 0.20f, 0.56f, 1});
    m_Buttons[static_cast<int>(eButton::Red)] = buttonArt(assets, "Red", {1.0f, 0.52f, 0.52f, 1}, {0.86f, 0.22f, 0.30f, 1},
                                                          {0.52f, 0.08f, 0.16f, 1});
    coin = assets.Create<engine::Sprite>("Screen Coin", ScreenArt::Coin(96));
    lock = assets.Create<engine::Sprite>("Screen Lock", ScreenArt::Lock(128));
    star = assets.Create<engine::Sprite>("Screen Star", ScreenArt::Star(160));
    sparkle = assets.Create<engine::Sprite>("Screen Sparkle", ScreenArt::Sparkle(64));
    badge = assets.Create<engine::Sprite>("Screen Badge",
                                          engine::ProceduralArt::ShadedBall(96, {1.0f, 0.45f, 0.55f, 1.0f}, {0.70f, 0.06f, 0.24f, 1.0f}));

    // One settings object serves every button that Dress handles, so a change to it reaches all of
    // them. The same goes for m_Grey below.
    m_Squeeze = assets.Create<QuillfenSDK::ButtonAnimationSettings>("Screen Button Squeeze");
    m_Squeeze->SetAnimationDuration(0.1f);
    m_Squeeze->SetScaleDownAmount(0.9f);
    m_Squeeze->SetAnimationEasing(engine::Ease::OutQuad);
    m_Grey = assets.Create<QuillfenSDK::ButtonSaturationSettings>("Screen Button Grey");
    m_Grey->SetDefaultMaterial(&assets.Create<engine::Material>("Screen Normal"));
    m_Grey->SetDesaturateMaterial(&assets.Create<engine::Material>("Screen Greyed", engine::Material::eLook::Greyed));
    // The label and any pictures on a button are its children, so they turn grey along with its
    // face.
    m_Grey->SetDesaturateChildren(true);
}

// Uses one point as both anchor and pivot, so the position is the offset from that point of the
// parent to the same point of the object. With anchor {1, 0.5} and position {-10, 0}, the right
// edge lies 10 units inside the parent's right edge, centred vertically. It adds the rectangle
// itself, so call it once for an object.
engine::RectTransform& ScreenKit::Place(engine::SceneObject& io_Object, Vector2 i_Anchor, Vector2 i_Position, Vector2 i_Size)
{
    auto& rect = io_Object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = i_Anchor;
    rect.anchoredPosition = i_Position;
    rect.sizeDelta = i_Size;
    return rect;
}

engine::RectTransform& ScreenKit::Fill(engine::SceneObject& io_Object)
{
    auto& rect = io_Object.AddComponent<engine::RectTransform>();
    rect.Stretch();
    return rect;
}

engine::SceneObject& ScreenKit::Object(const std::string& i_Name, engine::SceneObject& io_Parent) const
{
    return m_Engine.GetScene().CreateObject(i_Name, &io_Parent);
}

engine::TextLabel& ScreenKit::Label(engine::SceneObject& io_Parent, const std::string& i_Name, const std::string& i_Text, int i_FontSize,
                                    Vector2 i_Anchor, Vector2 i_Position, Vector2 i_Size) const
{
    auto& object = Object(i_Name, io_Parent);
    Place(object, i_Anchor, i_Position, i_Size);
    auto& text = object.AddComponent<engine::TextLabel>();
    text.SetText(i_Text);
    text.SetFontSize(i_FontSize);
    text.SetColor(kText);
    // Text takes no taps itself, so a label lying over a button does not get in its way.
    text.SetRaycastTarget(false);
    text.SetEffect(engine::TextLabel::eEffect::Shadow, kShadow, {0.0f, -4.0f});
    return text;
}

engine::UIImage& ScreenKit::Picture(engine::SceneObject& io_Parent, const std::string& i_Name, engine::Ref<engine::Sprite> i_Sprite,
                                    Vector2 i_Anchor, Vector2 i_Position, Vector2 i_Size) const
{
    auto& object = Object(i_Name, io_Parent);
    Place(object, i_Anchor, i_Position, i_Size);
    auto& image = object.AddComponent<engine::UIImage>();
    image.SetSprite(std::move(i_Sprite));
    // The size given is a box to fit into: the sprite keeps its own proportions inside it.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

engine::SceneObject& ScreenKit::Card(engine::SceneObject& io_Parent, const std::string& i_Name, Vector2 i_Anchor, Vector2 i_Position,
                                     Vector2 i_Size) const
{
    auto& object = Object(i_Name, io_Parent);
    Place(object, i_Anchor, i_Position, i_Size);
    auto& image = object.AddComponent<engine::UIImage>();
    image.SetSprite(panel);
    image.SetType(engine::UIImage::eType::Sliced);
    return object;
}

// The look of a button without its behaviour: no button component is added, and the picture
// ignores taps.
engine::SceneObject& ScreenKit::Face(engine::SceneObject& io_Parent, const std::string& i_Name, eButton i_Colour, Vector2 i_Size) const
{
    auto& object = Object(i_Name, io_Parent);
    Place(object, {0.5f, 0.5f}, {0.0f, 0.0f}, i_Size);
    Skin(object, i_Colour).SetRaycastTarget(false);
    return object;
}

// Searches the direct children only and returns the first label among them. A button built by
// buttonObject with an empty text has no label of its own, so asking for it throws unless one was
// added since.
engine::TextLabel& ScreenKit::LabelOf(QuillfenSDK::Button& i_Button)
{
    engine::Transform& own = i_Button.GetTransform();
    for (std::size_t i = 0; i < own.GetChildCount(); ++i) {
        if (auto* text = own.GetChild(i).GetSceneObject().GetComponent<engine::TextLabel>()) {
            return *text;
        }
    }
    throw engine::MissingReferenceError("the button '" + i_Button.GetSceneObject().GetName() + "' has no label");
}

void ScreenKit::Dress(QuillfenSDK::Button& io_Button) const
{
    engine::SceneObject& object = io_Button.GetSceneObject();
    object.AddComponent<QuillfenSDK::ButtonAnimationModule>().m_Settings = m_Squeeze;
    object.AddComponent<QuillfenSDK::ButtonSaturationModule>().m_Settings = m_Grey;
    // The callback keeps the address of m_Feedback, which must therefore live as long as the
    // button can be pressed.
    io_Button.OnPressed.BindCall(io_Button, [feedback = &m_Feedback] { feedback->Play("button"); });
}

engine::UIImage& ScreenKit::Skin(engine::SceneObject& io_Object, eButton i_Colour) const
{
    auto& face = io_Object.AddComponent<engine::UIImage>();
    face.SetSprite(m_Buttons[static_cast<int>(i_Colour)]);
    face.SetType(engine::UIImage::eType::Sliced);
    return face;
}

// Builds the body of a button, its rectangle, face and optional label, but adds no button
// component and does not call Dress.
engine::SceneObject& ScreenKit::buttonObject(engine::SceneObject& io_Parent, const std::string& i_Name, const std::string& i_Text,
                                             eButton i_Colour, Vector2 i_Anchor, Vector2 i_Position, Vector2 i_Size) const
{
    auto& object = Object(i_Name, io_Parent);
    Place(object, i_Anchor, i_Position, i_Size);
    Skin(object, i_Colour);
    if (!i_Text.empty()) {
        // The font size is 42% of the height, at most 64: a height of 100 gives 42, a height of
        // 200 gives 64. The label box is 20 units lower than the button and raised by 6, which
        // leaves 4 units above it and 16 below.
        auto& text = Label(object, "Label", i_Text, static_cast<int>(std::min(i_Size.y * 0.42f, 64.0f)), {0.5f, 0.5f}, {0.0f, 6.0f},
                           {i_Size.x - 24.0f, i_Size.y - 20.0f});
        // The size computed above is also the upper limit, so a long text shrinks from it, down to
        // 20.
        text.SetAutoSize(true, 20, static_cast<int>(std::min(i_Size.y * 0.42f, 64.0f)));
    }
    return object;
}

QuillfenSDK::Toggle& ScreenKit::MakeToggle(engine::SceneObject& io_Parent, const std::string& i_Name, Vector2 i_Position) const
{
    auto& row = Object(i_Name + " Row", io_Parent);
    Place(row, {0.5f, 1.0f}, i_Position, {720.0f, 130.0f});
    // In the row of 720 units the name spans 20 to 400 and the switch 450 to 710, so the two do
    // not meet.
    Label(row, "Name", i_Name, 56, {0.0f, 0.5f}, {20.0f, 0.0f}, {380.0f, 110.0f})
        .SetHorizontalAlignment(engine::TextLabel::eHorizontalAlignment::Left);
    auto& object = Object(i_Name, row);
    Place(object, {1.0f, 0.5f}, {-10.0f, 0.0f}, {260.0f, 116.0f});
    // The face has no sprite and the state label no text yet; both are set by the callbacks below
    // when the toggle reports on or off.
    auto& face = object.AddComponent<engine::UIImage>();
    face.SetType(engine::UIImage::eType::Sliced);
    auto& state = Label(object, "State", "", 52, {0.5f, 0.5f}, {0.0f, 6.0f}, {240.0f, 96.0f});
    auto& toggle = object.AddComponent<QuillfenSDK::Toggle>();
    Dress(toggle);
    const engine::Ref<engine::Sprite> on = m_Buttons[static_cast<int>(eButton::Green)];
    const engine::Ref<engine::Sprite> off = m_Buttons[static_cast<int>(eButton::Red)];
    // Face and label are captured by reference: the face sits on the toggle's own object and the
    // label on its child, and the callback is bound to the toggle. The sprite reference is
    // captured by value, because the local one ends with this method.
    toggle.OnToggleOn.BindCall(toggle, [&face, &state, on] {
        face.SetSprite(on);
        state.SetText("ON");
    });
    toggle.OnToggleOff.BindCall(toggle, [&face, &state, off] {
        face.SetSprite(off);
        state.SetText("OFF");
    });
    return toggle;
}

ScreenPanel& ScreenKit::Screen(engine::SceneObject& io_Canvas, const std::string& i_Name, bool i_Modal) const
{
    auto& root = Object(i_Name, io_Canvas);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<QuillfenSDK::SafeAreaFitter>().m_FollowScreen = true;
    if (i_Modal) {
        // Made before any other content, so the dimmer is the root's first child and whatever
        // callers add comes after it.
        auto& dimmer = Object("Dimmer", root);
        Fill(dimmer);
        dimmer.AddComponent<engine::ModalDimmer>();
    }
    auto& screen = root.AddComponent<ScreenPanel>();
    screen.m_Group = root.AddComponent<engine::CanvasGroup>();
    // Switched off last, once its components are in place, so callers can fill the screen while it
    // is hidden.
    root.SetActive(false);
    return screen;
}

// Centres a card 860 units wide on a modal screen, moved vertically by i_Y, and returns it with
// the screen and the title for the caller to fill.
ScreenKit::Modal ScreenKit::ModalCard(engine::SceneObject& io_Canvas, const std::string& i_Name, float i_Height, float i_Y) const
{
    ScreenPanel& screen = Screen(io_Canvas, i_Name, true);
    auto& card = Card(screen.GetSceneObject(), "Card", {0.5f, 0.5f}, {0.0f, i_Y}, {860.0f, i_Height});
    // Hands the panel the card's rectangle, which Card has already added through Place.
    screen.SetCard(*card.GetComponent<engine::RectTransform>());
    // The title starts empty. It takes the space from 50 to 180 units below the card's top edge,
    // with 30 units free on either side, so further content belongs below 180.
    auto& title = Label(card, "Title", "", 92, {0.5f, 1.0f}, {0.0f, -50.0f}, {800.0f, 130.0f});
    return {screen, card, title};
}

} // namespace BrindleLink::Content
