/*
 * Checks how the host finds the data for an address, either among the resources of the program
 * itself or in a separate binary resource file. The fixture builds such files with the resource
 * compiler and registers one as the program's own for the length of each test. Fetch starts a page
 * load, swaps in the address under test when the view asks for data, and returns the text shown.
 */
#include "tests/htmlui/host/host_test.h"

#include <QProcess>
#include <QResource>

namespace {

class HostData : public CHostTest {
protected:
    using Resources = std::vector<std::pair<QByteArray, QByteArray>>;

    // Members are initialised before this body runs, so the file has already been compiled.
    HostData() { QResource::registerResource(m_OwnResources); }
    // Registration is global to the process and would otherwise carry over into later tests.
    ~HostData() override { QResource::unregisterResource(m_OwnResources); }

    QString WriteModule(const QString& name, const Resources& resources) const {
        QByteArray list;
        for (const auto& [path, bytes] : resources)
            list += "<file alias='" + path + "'>" + WriteFile("parts/" + path, bytes).toUtf8() + "</file>";
        const QString listFile = WriteFile(name + ".qrc", "<RCC><qresource>" + list + "</qresource></RCC>");
        // Binary output can be opened at run time, unlike the default C++ source.
        EXPECT_EQ(QProcess::execute(RESOURCE_COMPILER, {"--binary", "--output", PathOf(name), listFile}), 0);
        return PathOf(name);
    }

    // What the view shows when its host is asked for that very address in place of the page.
    QString Fetch(const QString& address) {
        QString outcome;
        m_View.SetCallback([&](SNotification& record) {
            if (record.Code != ENotification::LoadData)
                return intptr_t{0};
            // The host sees only this address; the one passed to LoadFile merely sets off the
            // request.
            static_cast<SLoadDataNotification&>(record).Url = address;
            const intptr_t result = m_Host.OnHtmlNotify(record);
            outcome = result ? "discarded" : "";
            return result;
        });
        m_View.LoadFile(QUrl("res:anything"));
        return outcome + m_View.Root().InnerText();
    }

    // Has to stay above m_OwnResources, whose initialiser uses it.
    const QByteArray m_LongName = QByteArray(250, 'n');
    const QString m_OwnResources = WriteModule("own.rcc", {{"HTML/NOTE", "own"},
                                                           {"htm/note", "short type"},
                                                           {"HTML/a.b", "dotted"},
                                                           {"HTML/hollow", ""},
                                                           {"HTML/" + m_LongName, "long"}});
};

TEST_F(HostData, EachFormOfAddress) {
    const QString module = WriteModule("v1.0/art.rcc", {{"HTML/note", "module"}});
    // Lower-case file, http and https addresses are left alone, but FILE:/note counts as a plain
    // name. The extension selects the resource type, HTML if there is none, so note.htm finds
    // another entry than note. A module that cannot be opened falls back to the program's own
    // resources. One that opens does not: its missing note.htm gives nothing although the program
    // has one. An empty resource is discarded.
    const std::pair<QString, QString> cases[] = {
        {"", "discarded"},
        {"file:/note", ""},
        {"http://host/note", ""},
        {"https://host/note", ""},
        {"FILE:/note", "own"},
        {"res:note", "own"},
        {"note.hTmL", "own"},
        {"RES:note", ""},
        {"res:note.htm", "short type"},
        {"res:a.b.html", "dotted"},
        {"res:note.", ""},
        {"res:", ""},
        {"res:absent", ""},
        {"res:hollow", "discarded"},
        {"res:nowhere!/" + m_LongName + "beyond the cut", "long"},
        {"res:" + module + "/note", "module"},
        {"res:" + module + "/note.htm", ""},
        {"res:/" + module + "/note", "own"},
        {PathOf("v1.0") + "/note", "own"},
        {PathOf("absent.rcc") + "/note", "own"},
        {WriteFile("text.rcc", "This is no module at all.") + "/note", "own"},
    };
    for (const auto& [address, shown] : cases)
        EXPECT_EQ(Fetch(address), shown) << address.toStdString();
}

TEST_F(HostData, AModuleIsOpenedAnewForEachRequest) {
    EXPECT_EQ(Fetch(WriteModule("art.rcc", {{"HTML/first", "one"}}) + "/first"), "one");
    // The name exists only in the module opened before, so finding it would mean that module had
    // stayed registered.
    EXPECT_EQ(Fetch(WriteModule("other.rcc", {{"HTML/second", "two"}}) + "/first"), "");
    // The same path now holds new contents, which a module kept open would not show.
    EXPECT_EQ(Fetch(WriteModule("art.rcc", {{"HTML/first", "changed"}}) + "/first"), "changed");
}

TEST_F(HostData, ANestedViewGetsTheDataThatItAskedFor) {
    Load("type=nested src=res:note");
    // The text has to arrive in the inner view that made the request, not in the outer one.
    EXPECT_EQ(m_View.findChild<CHtmlView*>()->Root().InnerText(), "own");
}

} // namespace
