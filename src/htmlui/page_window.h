// CPageWindow: what HTML dialogs and screens share. A modal window shows one page, fills it from its list of fields,
// and reads them back when the designer confirms.
#pragma once

#include "htmlui/field_binder.h"
#include "htmlview/events.h"

#include <QDialog>

struct SPageInfo {
    const char* Caption; // a string-table key if it begins with "IDS_", otherwise the text itself
    const char* File;    // in the UI folder
    QSize Size;
};

class CPageWindow : public QDialog, private CEventHandler {
public:
    // True if the designer confirmed. A page that is missing, or that offers no way out, is reported and counts as
    // cancelled.
    virtual bool DoModal();

    CMyHTMLViewCtrl& Page() const { return *m_Page; }
    QSize PageSize() const { return m_Info.Size; }

protected:
    enum class EEnding { None, Ok, Cancel };

    explicit CPageWindow(const SPageInfo& info);

    CElement Element(const QString& id) const { return m_Page->GetElementByID(id); }

    // The one list of the window's fields.
    virtual void BindFields(const CFieldBinder&) {}

    // Fills the fields. An override builds its option lists before it calls this one.
    virtual void OnInitPage();
    virtual void OnOK();
    virtual void OnCancel() { done(Rejected); }

    // For every click of a button. An override hands on those that are not its own.
    virtual void OnCommand(const CElement& button);

    bool OnBehaviorEvent(const SPageEvent& event) override;

    // Which way a button ends the window.
    virtual EEnding EndingOf(const CElement& button) const = 0;

    // The page's size, or more where its content needs it.
    QSize FittingSize() const;
    virtual void ApplySize() = 0;

    // Qt's dialogs would end on Escape and Enter.
    void keyPressEvent(QKeyEvent*) override {}

private:
    bool HasButtonFor(EEnding ending) const;
    void ReportFaultyPage(bool found);

    SPageInfo m_Info;
    CMyHTMLViewCtrl* m_Page = new CMyHTMLViewCtrl(this);
};
