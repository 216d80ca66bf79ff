// CClassicDialog: the base of the few dialogs that are laid out in code, not by a page of the game.
#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The active window owns the dialog. Controls take the focus in the order in which they are made.
class CClassicDialog : public QDialog {
protected:
    explicit CClassicDialog(const QString& captionKey);

    QLabel* MakeLabel(const QString& key);
    QLabel* MakeParagraph(const QString& key);

    // The name tells the edit from its siblings.
    QLineEdit* MakeEdit(const QString& name, const QString& text = {});

    QPushButton* MakeButton(const QString& key, const std::function<void()>& onClick);
    QPushButton* MakeOkButton();
    QLayout* MakeOkCancelRow();

    // The last step of construction: takes the layout, localises the texts, and finds the size and the place.
    void Complete(QLayout* content, int widthInCharacters);
};
