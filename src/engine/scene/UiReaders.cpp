/*
 * Connects the names and keys used in scene files to the fields of the UI components. Each reader
 * takes a component and a FieldReader and copies settings into public fields, while
 * registerUiComponents puts the readers into a ComponentRegistry under their type names. The
 * readers hold no state of their own, and the key strings in them are the file format, so changing
 * one changes which files can be read.
 */
#include "engine/scene/EngineComponents.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SortingLayerField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void readRectTransform(RectTransform& t, FieldReader& r) {
  r.read("anchorMin", t.anchorMin);
  r.read("anchorMax", t.anchorMax);
  r.read("pivot", t.pivot);
  r.read("anchoredPosition", t.anchoredPosition);
  r.read("sizeDelta", t.sizeDelta);
}

void readCanvas(Canvas& c, FieldReader& r) {
  // The current value goes in beside the list of names and the result is assigned back, so the
  // field is written whether or not the file chose a mode. The other choose calls here follow the
  // same pattern.
  c.renderMode = r.choose("renderMode", c.renderMode,
                          {{"Overlay", Canvas::RenderMode::Overlay}, {"Camera", Canvas::RenderMode::Camera}});
  c.sortingLayer = readSortingLayer(r, "sortingLayer", c.sortingLayer);
  r.read("sortingOrder", c.sortingOrder);
  r.read("visible", c.visible);
}

// The settings of both modes are read whatever the mode is, so a file may carry values for the
// mode it does not use.
void readCanvasScaler(CanvasScaler& s, FieldReader& r) {
  s.mode = r.choose("mode", s.mode,
                    {{"ConstantPixelSize", CanvasScaler::Mode::ConstantPixelSize},
                     {"ScaleWithScreenSize", CanvasScaler::Mode::ScaleWithScreenSize}});
  r.read("referenceResolution", s.referenceResolution);
  r.read("matchWidthOrHeight", s.matchWidthOrHeight);
  r.read("constantScale", s.constantScale);
}

// The part shared by Image and Text, which both call it first with themselves as the Graphic. A
// setting added here becomes readable for both.
void readGraphic(Graphic& g, FieldReader& r) {
  r.read("color", g.color);
  r.read("raycastTarget", g.raycastTarget);
  r.read("visible", g.visible);
}

void readImage(Image& i, FieldReader& r) {
  readGraphic(i, r);
  i.sprite = r.sprite("sprite", i.sprite);
  r.read("preserveAspect", i.preserveAspect);
  i.fillMethod = r.choose("fillMethod", i.fillMethod,
                          {{"None", FillMethod::None},
                           {"Horizontal", FillMethod::Horizontal},
                           {"Vertical", FillMethod::Vertical},
                           {"Radial360", FillMethod::Radial360}});
  // The fill settings are read even when the method is "None", so their values are already in the
  // component if code later switches the method.
  r.read("fillAmount", i.fillAmount);
  r.read("fillOrigin", i.fillOrigin);
  r.read("fillClockwise", i.fillClockwise);
}

void readText(Text& t, FieldReader& r) {
  readGraphic(t, r);
  r.read("text", t.text);
  r.read("font", t.font);
  r.read("fontSize", t.fontSize);
  // Names join the vertical place and then the horizontal one, three of each, which gives the nine
  // entries. A new anchor needs its own line here before files can name it.
  t.alignment = r.choose("alignment", t.alignment,
                         {{"UpperLeft", TextAnchor::UpperLeft},
                          {"UpperCenter", TextAnchor::UpperCenter},
                          {"UpperRight", TextAnchor::UpperRight},
                          {"MiddleLeft", TextAnchor::MiddleLeft},
                          {"MiddleCenter", TextAnchor::MiddleCenter},
                          {"MiddleRight", TextAnchor::MiddleRight},
                          {"LowerLeft", TextAnchor::LowerLeft},
                          {"LowerCenter", TextAnchor::LowerCenter},
                          {"LowerRight", TextAnchor::LowerRight}});
  r.read("outlineColor", t.outlineColor);
  r.read("outlineWidth", t.outlineWidth);
  r.read("bestFit", t.bestFit);
  r.read("bestFitMin", t.bestFitMin);
  r.read("bestFitMax", t.bestFitMax);
}

// "handler": "AnimationManager.Buy", "argument": "Pack3", "target": "Canvas/Shop" (optional).
void readButton(Button& b, FieldReader& r) {
  // The name and argument are kept as plain text besides the callable made below. With the example
  // above, handlerName becomes "AnimationManager.Buy" and handlerArgument "Pack3".
  r.read("handler", b.handlerName);
  r.read("argument", b.handlerArgument);
  // This call is given the keys, not the values just read. An empty result leaves onClick as it
  // was instead of overwriting it with nothing.
  if (auto call = r.handler("handler", "argument", "target")) b.onClick = std::move(call);
  r.read("interactable", b.interactable);
  r.read("pressedScale", b.pressedScale);
  r.read("pressedTint", b.pressedTint);
  r.read("disabledTint", b.disabledTint);
}

void readSlider(Slider& s, FieldReader& r) {
  r.read("minValue", s.minValue);
  r.read("maxValue", s.maxValue);
  r.read("value", s.value);
  // Assigned only when an object was found, so otherwise the handle keeps its earlier value.
  if (GameObject* fill = r.object("fillRect")) s.fillRect = Handle<GameObject>(fill);
  r.read("interactable", s.interactable);
}

void readMask(Mask& m, FieldReader& r) { r.read("showMaskGraphic", m.showMaskGraphic); }

void readCanvasGroup(CanvasGroup& g, FieldReader& r) {
  r.read("alpha", g.alpha);
  r.read("interactable", g.interactable);
  r.read("blocksRaycasts", g.blocksRaycasts);
}

}  // namespace

// Adds the types in this order, which names() then reports. Registering one of these names again
// later replaces the reader given here, with a warning in the log.
void registerUiComponents(ComponentRegistry& components) {
  components.add<RectTransform>("RectTransform", readRectTransform);
  components.add<Canvas>("Canvas", readCanvas);
  components.add<CanvasScaler>("CanvasScaler", readCanvasScaler);
  components.add<Image>("Image", readImage);
  components.add<Text>("Text", readText);
  components.add<Button>("Button", readButton);
  components.add<Slider>("Slider", readSlider);
  components.add<Mask>("Mask", readMask);
  components.add<CanvasGroup>("CanvasGroup", readCanvasGroup);
}

}  // namespace engine
