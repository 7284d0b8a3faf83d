#pragma once

#include "content/Screens/ScreenPanel.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"
#include "sdk/Scripts/UI/Buttons/Modules/Settings/ButtonAnimationSettings.h"
#include "sdk/Scripts/UI/Buttons/Modules/Settings/ButtonSaturationSettings.h"
#include "sdk/Scripts/UI/Buttons/Toggles/Toggle.h"

#include <string>

namespace BrindleLink::Content {

struct Feedback;

// The look every screen shares and the few shapes they are made of:
// rectangles placed in canvas units of the 1080 x 2340 reference screen,
// labels in the game's warm white, rounded cards, and buttons that squeeze
// while held, grey out when they cannot be used and play the button sound on
// every press. An asset of the engine's library, so the screens' recipes and
// callbacks can refer to it for as long as the game runs.
class ScreenKit final : public engine::Asset {
public:
    enum class eButton { Gold, Green, Blue, Red };

    ScreenKit(engine::Engine& io_Engine, const Feedback& i_Feedback);

    // A rectangle on an object: anchored at i_Anchor of its parent, its
    // pivot there too, offset by i_Position, of i_Size.
    static engine::RectTransform& Place(engine::SceneObject& io_Object, engine::Vector2 i_Anchor, engine::Vector2 i_Position,
                                        engine::Vector2 i_Size);
    // A rectangle filling its parent.
    static engine::RectTransform& Fill(engine::SceneObject& io_Object);

    engine::SceneObject& Object(const std::string& i_Name, engine::SceneObject& io_Parent) const;
    engine::TextLabel& Label(engine::SceneObject& io_Parent, const std::string& i_Name, const std::string& i_Text, int i_FontSize,
                             engine::Vector2 i_Anchor, engine::Vector2 i_Position, engine::Vector2 i_Size) const;
    engine::UIImage& Picture(engine::SceneObject& io_Parent, const std::string& i_Name, engine::Ref<engine::Sprite> i_Sprite,
                             engine::Vector2 i_Anchor, engine::Vector2 i_Position, engine::Vector2 i_Size) const;
    // A rounded card (sliced) holding a screen's content.
    engine::SceneObject& Card(engine::SceneObject& io_Parent, const std::string& i_Name, engine::Vector2 i_Anchor,
                              engine::Vector2 i_Position, engine::Vector2 i_Size) const;
    // A button (of the toolkit's kind T) with its face, its label when it
    // has a text, and its dress.
    template <class T = QuillfenSDK::Button>
    T& MakeButton(engine::SceneObject& io_Parent, const std::string& i_Name, const std::string& i_Text, eButton i_Colour,
                  engine::Vector2 i_Anchor, engine::Vector2 i_Position, engine::Vector2 i_Size) const
    {
        auto& button = buttonObject(io_Parent, i_Name, i_Text, i_Colour, i_Anchor, i_Position, i_Size).template AddComponent<T>();
        Dress(button);
        return button;
    }
    // The button art of a colour as an object's own picture (a button's tap target).
    engine::UIImage& Skin(engine::SceneObject& io_Object, eButton i_Colour) const;
    // A switch in a row of its own: its name on the left, ON / OFF on a
    // button on the right that turns green or red with it.
    QuillfenSDK::Toggle& MakeToggle(engine::SceneObject& io_Parent, const std::string& i_Name, engine::Vector2 i_Position) const;
    // A button's face without the button: a child picture of the button art.
    engine::SceneObject& Face(engine::SceneObject& io_Parent, const std::string& i_Name, eButton i_Colour, engine::Vector2 i_Size) const;
    // The label of a button made with text.
    static engine::TextLabel& LabelOf(QuillfenSDK::Button& i_Button);
    // Gives a button made elsewhere the squeeze, the grey-out and the sound.
    void Dress(QuillfenSDK::Button& io_Button) const;

    // A screen: a root fitted to the screen's safe area (following it when
    // the window changes) that fades in and out as one, so nothing on it
    // lies under a notch or a cut-out. With i_Modal a dimmer darkens the
    // whole screen under it and keeps touches from it.
    ScreenPanel& Screen(engine::SceneObject& io_Canvas, const std::string& i_Name, bool i_Modal) const;
    // A modal screen holding one card of i_Height (sliding in, i_Y above the
    // centre) with a title at its top.
    struct Modal {
        ScreenPanel& screen;
        engine::SceneObject& card;
        engine::TextLabel& title;
    };
    Modal ModalCard(engine::SceneObject& io_Canvas, const std::string& i_Name, float i_Height, float i_Y = 0.0f) const;

    engine::Engine& GetEngine() const { return m_Engine; }
    engine::Ref<engine::Sprite> coin;
    engine::Ref<engine::Sprite> lock;
    engine::Ref<engine::Sprite> badge; // a count on a button
    engine::Ref<engine::Sprite> star;
    engine::Ref<engine::Sprite> sparkle; // white, tinted where drawn
    engine::Ref<engine::Sprite> panel;
    engine::Ref<engine::Sprite> inset;

private:
    engine::SceneObject& buttonObject(engine::SceneObject& io_Parent, const std::string& i_Name, const std::string& i_Text,
                                      eButton i_Colour, engine::Vector2 i_Anchor, engine::Vector2 i_Position,
                                      engine::Vector2 i_Size) const;

    engine::Engine& m_Engine;
    const Feedback& m_Feedback;
    engine::Ref<engine::Sprite> m_Buttons[4];
    engine::Ref<QuillfenSDK::ButtonAnimationSettings> m_Squeeze;
    engine::Ref<QuillfenSDK::ButtonSaturationSettings> m_Grey;
};

} // namespace BrindleLink::Content
