// CDesktop: an X server with a window manager and a home folder of its own, worked with real keys and clicks.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>

// Nothing here sleeps for a fixed time. A wait that runs out leaves a screenshot, and ends the test with an exception.
class CDesktop {
public:
    CDesktop();
    ~CDesktop();

    QString HomePath(const QString& name) const { return m_Home.filePath(name); }

    // For the programs started after it; replaces a variable of the same name.
    void SetEnvironment(const QString& name, const QString& value) { m_Environment.insert(name, value); }

    // Starts a program on this desktop. It cannot outlive the tests.
    void Launch(QProcess& process, const QString& program, const QStringList& arguments) const;

    void WaitUntil(const QString& what, const std::function<bool()>& condition) const;

    // Until the window that has the keyboard has this title.
    void WaitForWindow(const QString& title) const;

    // Tells windows with the same title apart; empty while none is active.
    QString ActiveWindow() const { return Xdotool({"getactivewindow"}); }

    // Asks for the window that has the keyboard to be closed, as its close box does.
    void CloseActiveWindow() const;

    // Key names of X, separated by blanks: "alt+f x".
    void Press(const QString& keys) const;
    void Type(const QString& text) const;

    // The point counts from the corner of the active window's content.
    void MoveMouse(QPoint point) const;

    // Runs xdotool, and gives what it prints.
    QString Xdotool(const QStringList& arguments) const { return Run("xdotool", arguments); }

private:
    QString Run(const QString& program, const QStringList& arguments) const;
    QString SaveScreenshot() const;

    QTemporaryDir m_Home;
    QProcessEnvironment m_Environment;
    QString m_Display;
    QProcess m_Server;
    QProcess m_WindowManager;
};
