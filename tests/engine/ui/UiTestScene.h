#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;
using engine::ui::Image;  // not the pixel image of the render layer

// A root canvas at scale 1 over the test world's 1920 x 1080 screen: canvas units are screen pixels.
inline GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* object = GameObject::CreateUI(name);
    object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    object->GetComponent<Canvas>()->FitToScreen();
    return object;
}

// Puts the object over `area`, given from the bottom-left corner of its parent's rectangle.
inline RectTransform* Place(GameObject* object, Rect area) {
    RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = area.min();
    rect->sizeDelta = area.size();
    return rect;
}

// Where a rectangle is on the screen (world space is screen pixels).
inline Rect ScreenRect(const RectTransform* rect) {
    const auto corners = rect->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// A white image over `area` of its parent; a raycast target.
inline GameObject* MakeBox(const std::string& name, GameObject* parent, Rect area) {
    GameObject* object = GameObject::CreateUI(name, parent->transform());
    Place(object, area);
    object->AddComponent<Image>();
    return object;
}

// Writes "object:event" for each pointer event it takes.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}

    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin_drag", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("end_drag", e); }

    PointerEventData last;

  private:
    void Note(const char* event, const PointerEventData& e) {
        log_->push_back(name() + ":" + event);
        last = e;
    }
    std::vector<std::string>* log_;
};

// Takes presses and clicks, no drags.
class TapRecorder : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
  public:
    explicit TapRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(const PointerEventData&) override { log_->push_back(name() + ":down"); }
    void OnPointerUp(const PointerEventData&) override { log_->push_back(name() + ":up"); }
    void OnPointerClick(const PointerEventData& e) override {
        log_->push_back(name() + ":click");
        clickCount = e.clickCount;
    }
    int clickCount = 0;

  private:
    std::vector<std::string>* log_;
};

// Takes clicks only.
class ClickRecorder : public Component, public IPointerClickHandler {
  public:
    explicit ClickRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerClick(const PointerEventData&) override { log_->push_back(name() + ":click"); }

  private:
    std::vector<std::string>* log_;
};

// Takes drags only.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    explicit DragRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnBeginDrag(const PointerEventData&) override { log_->push_back(name() + ":begin_drag"); }
    void OnDrag(const PointerEventData&) override { log_->push_back(name() + ":drag"); }
    void OnEndDrag(const PointerEventData&) override { log_->push_back(name() + ":end_drag"); }

  private:
    std::vector<std::string>* log_;
};

}  // namespace uitest
