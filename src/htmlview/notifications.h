// What a view tells its host while it loads a page. Each record is sent synchronously and is valid during the call.
#pragma once

#include "htmlview/events.h"

#include <cstdint>
#include <functional>

class CHtmlView;

// The code says which record a notification is.
enum class ENotification : uint32_t {
    CreateControl = 0xB00,    // SCreateControlNotification
    LoadData = 0xB01,         // SLoadDataNotification
    ControlCreated = 0xB02,   // SCreateControlNotification
    DataLoaded = 0xB03,       // SDataLoadedNotification
    DocumentComplete = 0xB04, // SNotification
    UpdateUi = 0xB05,         // SNotification; a part of the page has been replaced
    DestroyControl = 0xB06,   // SCreateControlNotification
    AttachBehavior = 0xB07,   // SAttachBehaviorNotification
};

struct SNotification {
    ENotification Code = ENotification::DocumentComplete;
    CHtmlView* From = nullptr;
};

// Sent for an "input" or "widget" whose type the engine does not know.
struct SCreateControlNotification : SNotification {
    CElement Element;
    QWidget* ParentWindow = nullptr;
    QWidget* ControlWindow = nullptr; // the answer: a child of ParentWindow, which the view then places and owns
    bool CreationFailed = false;      // the answer: the element shows nothing, instead of the engine's own fallback
};

// The host may hand the data over with CHtmlView::DataReady during the call; it answers with an ELoadResult.
struct SLoadDataNotification : SNotification {
    QString Url;
};

enum class ELoadResult : intptr_t {
    Proceed = 0, // with the data handed over or, failing that, with the local file of that address
    Discard = 1,
};

struct SDataLoadedNotification : SNotification {
    QString Url;
    QByteArray Data;
};

// Sent for each name in an element's "behavior" style property.
struct SAttachBehaviorNotification : SNotification {
    CElement Element;
    QByteArray BehaviorName;
    CEventHandler* Handler = nullptr; // the answer: gets the events that pass the element; must outlive the page
    uint32_t EventGroups = 0;         // the answer: the EventGroup bits that the handler subscribes to
};

namespace EventGroup {

constexpr uint32_t Behavior = 0x100; // every EPageEvent
constexpr uint32_t All = 0xFFFF;

} // namespace EventGroup

using NotificationCallback = std::function<intptr_t(SNotification&)>;
