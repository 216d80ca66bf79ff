// CHostTest: a view with its host, in a window that was opened over another.
#pragma once

#include "htmlui/host/html_view_host.h"
#include "htmlview/html_view.h"
#include "tests/support/game_test.h"

#include <QDialog>

// Also chooses the creators that no type of element reaches by itself.
class CTestHost : public CHTMLViewHost {
public:
    intptr_t CreateControl(SCreateControlNotification& record) override {
        const auto type = record.Element.Attribute("type");
        if (type == "rich")
            return CreateRichEdit(record.ParentWindow, record);
        if (type == "nested")
            return CreateHTMLView(record.ParentWindow, record);
        if (type == "rows")
            return CreateListView(record.ParentWindow, record);
        if (type == "branches")
            return CreateTreeView(record.ParentWindow, record);
        return CHTMLViewHost::CreateControl(record);
    }
};

class CHostTest : public CGameTest {
protected:
    CHostTest() { m_Host.AttachHost(m_View); }

    // Loads a page of one element with these attributes.
    CElement Load(const QByteArray& attributes) {
        m_View.LoadHtml("<widget " + attributes + "></widget>", QUrl::fromLocalFile(PathOf("page.htm")));
        return m_View.Root().SelectFirst("widget");
    }

    CTestHost m_Host;
    QWidget m_Opener;
    QDialog m_Window{&m_Opener};
    CHtmlView m_View{&m_Window};
};
