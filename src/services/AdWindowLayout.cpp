/*
 * Builds the ad window's object tree in code and hands the AdWindow component references to the
 * parts it drives. BuildAdWindow creates the owner object and its component first, because both
 * layer builders write into that component. Each builder makes a canvas layer under the owner,
 * fills it through the small helpers for placing objects, labels and buttons, and hides the layer
 * as its last step. The scene's objects own everything made here; the helpers return plain
 * pointers or references into that tree.
 */
#include "services/AdWindowLayout.h"

#include "platform/engine/Scene.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VideoPlayerStandIn.h"
#include "services/AdWindow.h"

#include <string>
#include <utility>

namespace vm {
namespace {

// Creates an object of fixed size tied to one point of its parent. The anchor is a fraction of the
// parent: {0.5, 0} is the middle of the bottom edge, {1, 1} the top right corner. The position is
// an offset from there, so a corner object needs negative offsets to stay on screen.
GameObject* Placed(Scene& scene, GameObject* parent, const std::string& name, Vec2 anchor,
                   Vec2 size, Vec2 position) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>().SetPointAnchored(anchor, size, position);
    return o;
}

GameObject* Stretched(Scene& scene, GameObject* parent, const std::string& name) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>().Stretch();
    return o;
}

// The label gets a stretched child object of its own, so it follows the size of whatever holds it.
// The Text is returned so the caller can still set what differs, such as the colour.
Text& Label(Scene& scene, GameObject* parent, std::string text, float size) {
    auto& label = Stretched(scene, parent, "Label")->AddComponent<Text>();
    label.text = std::move(text);
    label.settings.fontSize = size;
    label.settings.bold = true;
    return label;
}

// A full-screen layer with its own canvas and hit-tester; the backdrop swallows every touch.
GameObject* Layer(Scene& scene, GameObject* parent, const std::string& name, Color backdrop) {
    GameObject* layer = scene.CreateObject(name, parent);
    // Both ad layers share this order, so the order alone does not rank one over the other.
    layer->AddComponent<Canvas>().sortingOrder = kAdSortingOrder;
    layer->AddComponent<CanvasScaler>();
    layer->AddComponent<GraphicRaycaster>();
    Stretched(scene, layer, "Backdrop")->AddComponent<Image>().color = backdrop;
    return layer;
}

// Makes a 560 x 150 button at the bottom centre of its parent, with a sliced sprite and a label.
// The label's text is looked up once, while the button is built.
Button& TextButton(Scene& scene, GameObject* parent, const std::string& name,
                   const std::string& sprite, const char* textKey, Vec2 position) {
    GameObject* o = Placed(scene, parent, name, {0.5f, 0.0f}, {560, 150}, position);
    auto& image = o->AddComponent<Image>();
    image.sprite = sprite;
    image.type = ImageType::Sliced;
    auto& button = o->AddComponent<Button>();
    Label(scene, o, LocalizationTable::Instance().Get(textKey), 56).color = colors::kWhite;
    return button;
}

Button& CloseButton(Scene& scene, GameObject* parent) {
    // Sits 100 left of and 110 below the top right corner. The partner video's countdown uses the
    // same corner and the same height, so move the two together.
    GameObject* o = Placed(scene, parent, "CloseButton", {1.0f, 1.0f}, {130, 130}, {-100, -110});
    o->AddComponent<Image>().sprite = "Close";
    return o->AddComponent<Button>();
}

void BuildPartnerVideo(Scene& scene, GameObject* owner, AdWindow& ads) {
    GameObject* root = Layer(scene, owner, "PartnerVideo", Rgb(0x000000));
    ads.root = root;
    // The layer's own canvas and hit-tester are passed on too, so AdWindow can reach them without
    // searching the tree.
    ads.canvas = root->GetComponent<Canvas>();
    ads.graphicRaycaster = root->GetComponent<GraphicRaycaster>();

    GameObject* video = Placed(scene, root, "Video", {0.5f, 0.5f}, {1080, 1440}, {0, 110});
    ads.videoPlayer = &video->AddComponent<VideoPlayerStandIn>();

    GameObject* bar = Placed(scene, root, "AdBar", {0.5f, 0.0f}, {1000, 28}, {0, 370});
    auto& back = bar->AddComponent<Image>();
    back.sprite = "BarBack";
    back.type = ImageType::Sliced;
    // Neither bar image takes touches; the bar is display only, and the layer's backdrop catches
    // what lands there.
    back.raycastTarget = false;
    GameObject* fill = scene.CreateObject("Fill", bar);
    auto& fillRect = fill->AddComponent<RectTransform>();
    fillRect.Stretch({4, 4}, {4, 4});
    auto& fillImage = fill->AddComponent<Image>();
    fillImage.sprite = "BarFill";
    fillImage.type = ImageType::Sliced;
    fillImage.color = Rgb(0x58d26b);
    fillImage.raycastTarget = false;
    auto& slider = bar->AddComponent<Slider>();
    slider.interactable = false;  // it shows how far the video is; nobody drags it
    // The slider works on the fill's rectangle, so that object has to exist before this line.
    slider.fillRect = &fillRect;
    ads.adBar = &slider;

    ads.btnUrl = &TextButton(scene, root, "BtnUrl", "ButtonGreen", "UI_Ad_Play", {0, 200});
    // The address-of applies to the result of gameObject(), not to the button: the whole object is
    // kept, since it is shown and hidden as one.
    GameObject* download =
        &TextButton(scene, root, "Download", "ButtonYellow", "UI_Ad_Download", {0, 200})
             .gameObject();
    // The second call to action takes the store button's place once the bar is full.
    download->GetComponent<Button>()->onClick.AddListener([&ads] { ads.OpenLink(); });
    // It has the same anchor, size and position as BtnUrl, so showing both at once would stack
    // them.
    download->SetActive(false);
    ads.download = download;

    ads.closeBtn = &CloseButton(scene, root);
    GameObject* countdown = Placed(scene, root, "Countdown", {1.0f, 1.0f}, {420, 90}, {-230, -110});
    Text& text = countdown->AddComponent<Text>();
    text.settings.fontSize = 40;
    text.settings.alignment = TextAnchor::MiddleRight;
    text.color = Rgb(0xd8d8d8);
    ads.countdownText = &text;
    root->SetActive(false);
}

void BuildTestAd(Scene& scene, GameObject* owner, AdWindow& ads) {
    GameObject* layer = Layer(scene, owner, "TestAd", Rgb(0x1d2a4a));
    GameObject* badge = Placed(scene, layer, "Badge", {0.5f, 0.5f}, {360, 360}, {0, 260});
    badge->AddComponent<Image>().sprite = "Ad";
    GameObject* title = Placed(scene, layer, "Title", {0.5f, 0.5f}, {960, 200}, {0, -20});
    Text& titleText = title->AddComponent<Text>();
    titleText.settings.fontSize = 60;
    titleText.settings.bold = true;
    ads.testAdTitle = &titleText;
    // The test ad has its countdown in the middle, under the title, unlike the partner video's
    // corner text.
    GameObject* countdown = Placed(scene, layer, "Countdown", {0.5f, 0.5f}, {960, 120}, {0, -190});
    Text& countdownText = countdown->AddComponent<Text>();
    countdownText.settings.fontSize = 52;
    countdownText.color = Rgb(0xffc83d);
    ads.testAdCountdown = &countdownText;
    ads.testAdClose = &CloseButton(scene, layer);
    ads.testAdRoot = layer;
    layer->SetActive(false);
}

}  // namespace

AdWindow& BuildAdWindow(Scene& scene, std::shared_ptr<PromoConfig> promoConfig) {
    GameObject* owner = scene.CreateObject("AdWindow");
    auto& ads = owner->AddComponent<AdWindow>();
    // Set after AddComponent, which is why the component cannot count on a config in its Awake.
    ads.promoConfig = std::move(promoConfig);
    BuildPartnerVideo(scene, owner, ads);
    BuildTestAd(scene, owner, ads);
    return ads;
}

}  // namespace vm
