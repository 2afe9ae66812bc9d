#pragma once

#include <QObject>

class QTextEdit;

// Up, Down, Page Up, Page Down, Home and End (Shift selecting) in a long
// paragraph. Qt's editor moves by these through the lines of a paragraph's
// block layout, which a long paragraph does not fill (it is laid out in
// pieces): there they would jump to the next paragraph or do nothing. Here
// they move by the lines the pieces show, also from a neighbouring paragraph
// into a long one. Elsewhere the editor's own handling stays.
class LongParagraphKeys : public QObject
{
public:
    explicit LongParagraphKeys(QTextEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *m_edit;
};
