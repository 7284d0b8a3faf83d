/*
 * Builds a sample interface in code: a panel with a title, a message, a progress bar, a scrolling
 * list of level buttons and a coin row, over a small world of balls. Build first makes the art and
 * the shared assets, then creates the object tree inside scene.Build, and last works out the
 * scroll limits from the finished layout. The pointer input raises events that the scroll view
 * listens to, and the bar and the coin row are wired to their values through view components. The
 * returned UiDemoScreen holds references to the parts.
 */
#include "content/UiDemoScreen.h"

#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Layout/ContentSizeFitter.h"
#include "engine/ui/Layout/HorizontalLayoutGroup.h"
#include "engine/ui/Layout/LayoutElement.h"
#include "engine/ui/Layout/VerticalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Events/Events/Vector2Event.h"
#include "sdk/Scripts/Input/UserPointerInput.h"
#include "sdk/Scripts/UI/Buttons/Modules/ButtonAnimationModule.h"
#include "sdk/Scripts/UI/Buttons/Modules/ButtonSaturationModule.h"
#include "sdk/Scripts/UI/Views/Scriptable_Resource_Views/IntScriptableResourceTextView.h"
#include "sdk/Scripts/UI/Views/Scriptable_Variable_Views/IntScriptableVariableImageView.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/IntScriptableVariable.h"

#include <string>

namespace BrindleLink::Content {

namespace {
using engine::Color;
using engine::Vector2;

constexpr Color kText{1.0f, 0.973f, 0.878f, 1.0f}; // the goal bar's warm white
constexpr Color kShadow{0.11f, 0.05f, 0.22f, 0.85f};
constexpr int kLevels = 10;
// One-based, like the numbers on the buttons: 3 means "Level 3", which is buttons[2].
constexpr int kHeldLevel = 3;
constexpr int kLockedLevel = 5;

engine::Sprite& slicedSprite(engine::Engine& io_Engine, const char* i_Name, engine::Image i_Image, float i_Border)
{
    auto& sprite = io_Engine.GetAssets().Create<engine::Sprite>(i_Name, std::move(i_Image));
    sprite.SetBorder(engine::Vector4(i_Border));
    return sprite;
}

engine::RectTransform& rectOn(engine::SceneObject& io_Object)
{
    return io_Object.AddComponent<engine::RectTransform>();
}

// Gives an object its height within a stack() column. Only the viewport passes a flexible height;
// the other rows leave it at -1 and ask for their preferred height alone.
engine::LayoutElement& sized(engine::SceneObject& io_Object, float i_Height, float i_Flexible = -1.0f)
{
    auto& element = io_Object.AddComponent<engine::LayoutElement>();
    element.preferredHeight = i_Height;
    element.flexibleHeight = i_Flexible;
    return element;
}

// A column from the top whose children span its width and take their layout heights.
void stack(engine::SceneObject& io_Object, const engine::LayoutGroup::Padding& i_Padding, float i_Spacing)
{
    auto& column = io_Object.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = i_Padding;
    column.spacing = i_Spacing;
    // The column sets both sizes of its children, so a child's own sizeDelta does not decide its
    // height; the LayoutElement from sized() does. Only the width is forced to expand.
    column.controlChildWidth = column.controlChildHeight = true;
    column.childForceExpandWidth = true;
    column.childAlignment = engine::LayoutGroup::eAlignment::UpperCenter;
}

engine::TextLabel& label(engine::SceneObject& io_Object, const char* i_Text, int i_Size)
{
    auto& text = io_Object.AddComponent<engine::TextLabel>();
    text.SetText(i_Text);
    text.SetFontSize(i_Size);
    text.SetColor(kText);
    // Text takes no raycasts, so a press on a button's label reaches the button's face behind it.
    text.SetRaycastTarget(false);
    return text;
}
} // namespace

// The five children of the panel in the order the column stacks them. Title and message are
// dereferenced here, so this needs a screen that Build has filled.
std::vector<engine::Ref<engine::RectTransform>> UiDemoScreen::Parts() const
{
    return {title->GetComponent<engine::RectTransform>(), message->GetComponent<engine::RectTransform>(), bar, viewport, coins};
}

UiDemoScreen UiDemoScreen::Build(engine::Engine& io_Engine)
{
    engine::Scene& scene = io_Engine.GetScene();
    engine::AssetLibrary& assets = io_Engine.GetAssets();
    UiDemoScreen screen;

    // The art: one picture each, sliced to any size.
    auto& panelArt = slicedSprite(io_Engine, "demo panel",
                                  engine::ProceduralArt::RoundedPanel(160, 160, 56, {0.33f, 0.22f, 0.62f, 1.0f},
                                                                      {0.20f, 0.12f, 0.42f, 1.0f}, {1, 1, 1, 0.35f}, 5),
                                  64);
    auto& insetArt = slicedSprite(io_Engine, "demo inset",
                                  engine::ProceduralArt::RoundedPanel(96, 96, 32, {0.10f, 0.06f, 0.24f, 0.7f},
                                                                      {0.14f, 0.08f, 0.30f, 0.7f}, {0, 0, 0, 0.25f}, 3),
                                  36);
    auto& buttonArt = slicedSprite(io_Engine, "demo button",
                                   engine::ProceduralArt::RoundedButton(128, 128, 40, {1.0f, 0.80f, 0.30f, 1}, {0.96f, 0.52f, 0.16f, 1},
                                                                        {0.70f, 0.30f, 0.10f, 1}, 14),
                                   46);
    // White, so that each use can tint it: the bar's dark track and its green fill share this one
    // picture. Borders of 31 on a 64 pixel picture leave 2 pixels in the middle to stretch.
    auto& barArt = slicedSprite(io_Engine, "demo bar", engine::ProceduralArt::RoundedRect(64, 64, 32, Color::White()), 31);
    auto& coinArt = assets.Create<engine::Sprite>("demo coin", engine::ProceduralArt::ShadedBall(96, {1.0f, 0.92f, 0.45f, 1}, {0.85f, 0.55f, 0.08f, 1}));

    // Button looks, shared by every button.
    auto& squeeze = assets.Create<QuillfenSDK::ButtonAnimationSettings>("demo squeeze");
    squeeze.SetAnimationDuration(0.12f);
    squeeze.SetScaleDownAmount(0.9f);
    squeeze.SetAnimationEasing(engine::Ease::OutQuad);
    // Two materials to switch between, one normal and one greyed. The children are included so
    // that a disabled button's label greys with its face.
    auto& greyOut = assets.Create<QuillfenSDK::ButtonSaturationSettings>("demo grey");
    greyOut.SetDefaultMaterial(&assets.Create<engine::Material>("demo normal"));
    greyOut.SetDesaturateMaterial(&assets.Create<engine::Material>("demo greyed", engine::Material::eLook::Greyed));
    greyOut.SetDesaturateChildren(true);

    // The world under the user interface.
    auto& cameraObject = scene.CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetBackgroundColor({0.36f, 0.55f, 0.86f, 1.0f});
    auto& ballArt = assets.Create<engine::Sprite>("demo ball", engine::ProceduralArt::ShadedBall(128, {0.55f, 0.95f, 0.6f, 1}, {0.1f, 0.5f, 0.25f, 1}), 128.0f);
    for (int i = 0; i < 7; ++i) {
        auto& ball = scene.CreateObject("ball").AddComponent<engine::SpriteRenderer>();
        ball.SetSprite(&ballArt);
        // Seven balls from x -4.5 to 4.5 in steps of 1.5, with y alternating between -4.2 and
        // -3.7.
        ball.GetTransform().SetPosition({-4.5f + 1.5f * static_cast<float>(i), -4.2f + 0.5f * static_cast<float>(i % 2), 0.0f});
    }

    // The pointer events the scroll view follows.
    auto& pressed = assets.Create<QuillfenSDK::Event>("demo pressed");
    // Presses on the interface have an event of their own, apart from presses elsewhere, and the
    // scroll view below listens to this one.
    auto& pressedUI = assets.Create<QuillfenSDK::Event>("demo pressed on ui");
    auto& dragDelta = assets.Create<QuillfenSDK::Vector2Event>("demo drag delta");
    auto& dragged = assets.Create<QuillfenSDK::Event>("demo dragged");
    auto& released = assets.Create<QuillfenSDK::Event>("demo released");
    auto& screenPoint = assets.Create<QuillfenSDK::Vector2RuntimeScriptableVariable>("demo pointer");
    auto& worldPoint = assets.Create<QuillfenSDK::Vector2RuntimeScriptableVariable>("demo pointer in world");
    auto& progress = assets.Create<QuillfenSDK::IntScriptableVariable>("demo progress");
    // 13 against the maximum of 20 below, a share of 0.65 for the bar.
    progress.SetValue(13);
    auto& progressMax = assets.Create<QuillfenSDK::IntScriptableVariable>("demo progress max");
    progressMax.SetValue(20);
    // This local is the resource with the amount and the icon; screen.coins is the rectangle of
    // the row that shows it.
    auto& coins = assets.Create<QuillfenSDK::IntScriptableResource>("demo coins");
    coins.Icon = coinArt;
    coins.RemainingAmount.SetValue(1250);
    screen.coinResource = coins;

    // The lambda captures by reference and fills in screen as it creates the objects. The code
    // after this call already reads those parts, so the lambda must have run by the time Build
    // returns.
    scene.Build("Demo", [&](engine::SceneObject& i_Root) {
        auto& input = i_Root.AddComponent<QuillfenSDK::UserPointerInput>();
        // The input gets the same event assets that the scroll view is given further down; that
        // sharing is the only link between the two.
        input.m_PointerPressedEvent = pressed;
        input.m_PointerPressedUIEvent = pressedUI;
        input.m_PointerDraggedDeltaEvent = dragDelta;
        input.m_PointerDraggedEvent = dragged;
        input.m_PointerReleasedEvent = released;
        input.m_MouseScreenPosition = screenPoint;
        input.m_MouseWorldPosition = worldPoint;

        auto& canvasObject = scene.CreateObject("Canvas", &i_Root);
        canvasObject.SetLayer(engine::layers::kUI);
        screen.canvas = rectOn(canvasObject);
        canvasObject.AddComponent<engine::Canvas>();
        canvasObject.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1.0f;

        auto& panelObject = scene.CreateObject("Panel", &canvasObject);
        auto& panelRect = rectOn(panelObject);
        panelRect.sizeDelta = {960.0f, 2100.0f};
        screen.panel = panelObject.AddComponent<engine::UIImage>();
        screen.panel->SetSprite(&panelArt);
        screen.panel->SetType(engine::UIImage::eType::Sliced);
        stack(panelObject, {56.0f, 56.0f, 64.0f, 64.0f}, 40.0f);

        auto& titleObject = scene.CreateObject("Title", &panelObject);
        rectOn(titleObject);
        sized(titleObject, 130.0f);
        screen.title = label(titleObject, "Brindle Link", 96);
        screen.title->SetEffect(engine::TextLabel::eEffect::Outline, kShadow, {4.0f, 4.0f});

        auto& messageObject = scene.CreateObject("Message", &panelObject);
        rectOn(messageObject);
        sized(messageObject, 230.0f);
        screen.message = label(messageObject, "Link balls of one colour to fill the bar. Every level below opens the next one.", 56);
        screen.message->SetWrap(true);
        // The font size may drop from 56 to as little as 30, so a longer message can still fit the
        // 230 units of height given above.
        screen.message->SetAutoSize(true, 30, 56);
        screen.message->SetBold(false);
        screen.message->SetEffect(engine::TextLabel::eEffect::Shadow, kShadow, {0.0f, -4.0f});

        auto& barObject = scene.CreateObject("Bar", &panelObject);
        screen.bar = rectOn(barObject);
        sized(barObject, 64.0f);
        auto& track = barObject.AddComponent<engine::UIImage>();
        track.SetSprite(&barArt);
        track.SetType(engine::UIImage::eType::Sliced);
        track.SetColor({0.08f, 0.04f, 0.18f, 0.8f});
        auto& fillObject = scene.CreateObject("Fill", &barObject);
        // The fill spans the whole track and keeps that size; progress changes how much of the
        // picture is drawn, not the rectangle.
        rectOn(fillObject).Stretch();
        screen.barFill = fillObject.AddComponent<engine::UIImage>();
        screen.barFill->SetSprite(&barArt);
        // Filled instead of Sliced, so that the progress view can show just a part of the picture.
        screen.barFill->SetType(engine::UIImage::eType::Filled);
        screen.barFill->SetColor({0.45f, 0.92f, 0.42f, 1.0f});
        auto& progressView = fillObject.AddComponent<QuillfenSDK::IntScriptableVariableImageView>();
        progressView.m_Variable = progress;
        progressView.m_Image = screen.barFill;
        progressView.m_MaxValue = progressMax;

        auto& viewportObject = scene.CreateObject("Viewport", &panelObject);
        screen.viewport = rectOn(viewportObject);
        // The only row with a flexible height, so it takes what the others leave. Those need 130 +
        // 230 + 64 + 110 = 534 units and the four gaps 160, which leaves 1406 of the panel's 2100,
        // less the padding.
        sized(viewportObject, 400.0f, 1.0f);
        auto& inset = viewportObject.AddComponent<engine::UIImage>();
        inset.SetSprite(&insetArt);
        inset.SetType(engine::UIImage::eType::Sliced);
        // Cuts the level rows off at the viewport's edges, as the list is taller than the
        // viewport.
        viewportObject.AddComponent<engine::RectMask>();

        auto& contentObject = scene.CreateObject("Content", &viewportObject);
        auto& contentRect = rectOn(contentObject);
        // Anchored along the viewport's top edge with its pivot at the top, the list hangs down
        // from there and grows downwards. An anchored y of 0 therefore shows the first row, and a
        // larger y moves the list up.
        contentRect.anchorMin = {0.0f, 1.0f};
        contentRect.anchorMax = {1.0f, 1.0f};
        contentRect.pivot = {0.5f, 1.0f};
        // Zero width here means as wide as the viewport, because the anchors span it. The height
        // comes from the fitter below.
        contentRect.sizeDelta = {0.0f, 0.0f};
        screen.content = contentRect;
        stack(contentObject, {40.0f, 40.0f, 36.0f, 36.0f}, 28.0f);
        // Makes the list as tall as its rows: ten of 150 and nine gaps of 28 come to 1752 units,
        // with the padding added to that. The scroll range depends on this height.
        contentObject.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::eFit::PreferredSize;

        for (int level = 1; level <= kLevels; ++level) {
            const std::string name = "Level " + std::to_string(level);
            auto& buttonObject = scene.CreateObject(name, &contentObject);
            rectOn(buttonObject);
            sized(buttonObject, 150.0f);
            auto& face = buttonObject.AddComponent<engine::UIImage>();
            face.SetSprite(&buttonArt);
            face.SetType(engine::UIImage::eType::Sliced);
            auto& textObject = scene.CreateObject("Label", &buttonObject);
            auto& textRect = rectOn(textObject);
            textRect.Stretch();
            // 14 units shorter than the face and raised by half of that, the label meets the top
            // edge and leaves all 14 free at the bottom, which centres the text on the upper part
            // of the button.
            textRect.sizeDelta = {0.0f, -14.0f};
            textRect.anchoredPosition = {0.0f, 7.0f};
            auto& text = label(textObject, name.c_str(), 60);
            text.SetEffect(engine::TextLabel::eEffect::Shadow, {0.55f, 0.22f, 0.05f, 0.9f}, {0.0f, -3.0f});
            auto& button = buttonObject.AddComponent<QuillfenSDK::Button>();
            // Both modules point at settings shared by the whole list, so changing squeeze or
            // greyOut changes every button.
            buttonObject.AddComponent<QuillfenSDK::ButtonAnimationModule>().m_Settings = squeeze;
            buttonObject.AddComponent<QuillfenSDK::ButtonSaturationModule>().m_Settings = greyOut;
            // Appended in level order, so level n is at index n - 1. The held and locked picks at
            // the end rely on this.
            screen.buttons.emplace_back(button);
        }

        auto& scroll = viewportObject.AddComponent<QuillfenSDK::ScrollRect>();
        scroll.m_Target = contentRect;
        // The limits are only switched on here. Their values need the heights of the list and the
        // viewport, which are known after the layout has run.
        scroll.m_HasLowLimit = scroll.m_HasHighLimit = true;
        scroll.m_HasInertia = true;
        scroll.m_DecelerationRate = 900.0f;
        scroll.m_OnPointerDownEvent = pressedUI;
        scroll.m_OnPointerDragDeltaEvent = dragDelta;
        scroll.m_OnPointerUpEvent = released;
        screen.scroll = scroll;

        auto& coinsObject = scene.CreateObject("Coins", &panelObject);
        screen.coins = rectOn(coinsObject);
        sized(coinsObject, 110.0f);
        auto& row = coinsObject.AddComponent<engine::HorizontalLayoutGroup>();
        row.spacing = 24.0f;
        auto& iconObject = scene.CreateObject("Icon", &coinsObject);
        // Icon and amount state their sizes through sizeDelta and have no LayoutElement, unlike
        // the children of the stacked columns.
        rectOn(iconObject).sizeDelta = {96.0f, 96.0f};
        auto& icon = iconObject.AddComponent<engine::UIImage>();
        auto& amountObject = scene.CreateObject("Amount", &coinsObject);
        rectOn(amountObject).sizeDelta = {280.0f, 100.0f};
        // The text starts empty and the icon has no sprite yet; coinView below receives both,
        // together with the resource that holds the amount and the icon.
        auto& amount = label(amountObject, "", 72);
        amount.SetHorizontalAlignment(engine::TextLabel::eHorizontalAlignment::Left);
        auto& coinView = coinsObject.AddComponent<QuillfenSDK::IntScriptableResourceTextView>();
        coinView.m_Resource = coins;
        coinView.m_Icon = icon;
        coinView.m_Text = amount;
    });

    // The list scrolls from its top (anchored y 0) up to its last row.
    engine::RectTransform& panelRect = *screen.panel->GetComponent<engine::RectTransform>();
    // The panel goes first, because its column gives the viewport its size, and the list inside is
    // laid out after that. Reading the sizes below before both rebuilds could give a wrong scroll
    // range.
    panelRect.GetComponent<engine::VerticalLayoutGroup>()->Rebuild();
    screen.content->GetComponent<engine::VerticalLayoutGroup>()->Rebuild();
    screen.scroll->m_LowLimit = 0.0f;
    // The range is the part of the list that does not fit. A list shorter than the viewport would
    // give a negative number, so it is held at 0 and the high limit never falls below the low one.
    screen.scroll->m_HighLimit = std::max(0.0f, screen.content->GetSize().y - screen.viewport->GetSize().y);

    // Held and disabled refer to buttons already in the list, not to extra ones.
    screen.held = screen.buttons[kHeldLevel - 1];
    screen.disabled = screen.buttons[kLockedLevel - 1];
    // Done after the modules are attached, so the greyed look has its settings by then.
    screen.disabled->SetInteractable(false);
    return screen;
}

} // namespace BrindleLink::Content
