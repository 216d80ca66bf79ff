// What happens on a page. An event first sinks from the view to its target and then bubbles back, until it is handled.
#pragma once

#include "htmlview/element.h"

enum class EPageEvent : uint32_t {
    ButtonClick = 0,
    ButtonStateChanged = 2,
    SelectionChanged = 5,
    HyperlinkClick = 0x80,
    ElementCollapsed = 0x90,
    ElementExpanded = 0x91,
};

enum class EEventPhase : uint32_t { Bubbling = 0, Sinking = 0x8000 };

struct SPageEvent {
    EPageEvent Kind = EPageEvent::ButtonClick;
    EEventPhase Phase = EEventPhase::Bubbling;
    CElement Target;
    CElement Source; // for a change of selection the option, otherwise the target
};

class CEventHandler {
public:
    virtual ~CEventHandler() = default;

    // True if the event is handled and should travel no further. The handler may change the page or open a dialog.
    virtual bool OnBehaviorEvent(const SPageEvent& event) = 0;
};
