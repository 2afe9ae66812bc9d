/*
 * Shows read-only facts, each produced only when its button is pressed, because no field is bound
 * to a setting. showSummary reads the main window's document and pops a notification.
 * refreshFontFields fills four read-only fields from the editor's palette and current character
 * format. refreshFileHealth runs checkFileHealth and paints seven labels in the report's colours.
 * When mainWindow() gives null, the summary and font refresh do nothing.
 */
#include "config/settings/DocumentInfoPage.h"

#include "base/AppContext.h"
#include "base/MainWindowControls.h"
#include "config/WinColor.h"
#include "config/settings/FileHealth.h"
#include "config/settings/SettingsNodes.h"
#include "documents/Document.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

DocumentInfoPage::DocumentInfoPage(AppContext &context) : SettingsPage(context, SettingsNodes::DocumentInfo)
{
    auto *layout = new QVBoxLayout(this);

    // button() here and group(), readOnlyField() below create children parented to the page, so Qt
    // deletes them with it.
    QPushButton *summary = button(QStringLiteral("DocumentSummary"), QStringLiteral("Информация о текущем документе"),
                                  QStringLiteral("Краткая сводка о текущем документе"));
    connect(summary, &QPushButton::clicked, this, &DocumentInfoPage::showSummary);
    layout->addWidget(summary);

    QGroupBox *codes = group(QStringLiteral("HEX-коды:"));
    auto *codesLayout = new QGridLayout(codes);
    m_background = readOnlyField(QStringLiteral("BackgroundColor"));
    m_color = readOnlyField(QStringLiteral("FontColor"));
    codesLayout->addWidget(new QLabel(QStringLiteral("Текущий цвет фона:"), this), 0, 0);
    codesLayout->addWidget(m_background, 0, 1);
    codesLayout->addWidget(new QLabel(QStringLiteral("Текущий цвет шрифта:"), this), 1, 0);
    codesLayout->addWidget(m_color, 1, 1);
    layout->addWidget(codes);

    QGroupBox *font = group(QStringLiteral("Информация о текущем шрифте:"));
    auto *fontLayout = new QGridLayout(font);
    m_fontSize = readOnlyField(QStringLiteral("FontSize"));
    m_fontName = readOnlyField(QStringLiteral("FontName"));
    fontLayout->addWidget(new QLabel(QStringLiteral("Размер шрифта:"), this), 0, 0);
    fontLayout->addWidget(m_fontSize, 0, 1);
    fontLayout->addWidget(new QLabel(QStringLiteral("Название шрифта:"), this), 1, 0);
    fontLayout->addWidget(m_fontName, 1, 1);
    QPushButton *refreshFont = button(QStringLiteral("FontInfoRefresh"), QStringLiteral("Обновить"),
                                      QStringLiteral("Обновить сведения о цветах и шрифте"));
    connect(refreshFont, &QPushButton::clicked, this, &DocumentInfoPage::refreshFontFields);
    fontLayout->addWidget(refreshFont, 2, 0, 1, 2);
    layout->addWidget(font);

    QGroupBox *health = group(QStringLiteral("Работоспособность файлов:"));
    auto *healthLayout = new QVBoxLayout(health);
    // Seven labels match the six groups of checkFileHealth plus its summary line, and
    // refreshFileHealth pairs them by index.
    for (int k = 0; k < 7; ++k) {
        auto *line = new QLabel(this);
        line->setObjectName(QStringLiteral("FileHealth%1").arg(k + 1));
        healthLayout->addWidget(line);
        m_healthLines << line;
    }
    QPushButton *refreshHealth = button(QStringLiteral("FileHealthRefresh"), QStringLiteral("Обновить"),
                                        QStringLiteral("Проверить файлы программы"));
    connect(refreshHealth, &QPushButton::clicked, this, &DocumentInfoPage::refreshFileHealth);
    healthLayout->addWidget(refreshHealth);
    layout->addWidget(health);
    layout->addStretch();
}

QLineEdit *DocumentInfoPage::readOnlyField(const QString &name)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    field->setReadOnly(true);
    return field;
}

void DocumentInfoPage::showSummary()
{
    MainWindowControls *main = mainWindow();
    if (!main)
        return;
    const Document &document = main->document();
    const QString text = document.plainText();
    // An empty text counts as 0 lines; otherwise the count is the number of '\n' plus one. So
    // "a\nb" has 2 lines, and "a\n" also has 2 because the empty last line counts. The character
    // count is QString::size, in UTF-16 units, including the breaks.
    const int lines = text.isEmpty() ? 0 : int(text.count(QLatin1Char('\n'))) + 1;
    // The message parts are separated by '\r' characters.
    m_context.platform.dialogs.notify(
        MessageKind::Information,
        QStringLiteral("Краткая сводка о текущем документе:\r\rИмя файла: ") + QFileInfo(document.path()).fileName() +
            QLatin1Char('\r') + QStringLiteral("Количество строк в тексте: ") + QString::number(lines) +
            QLatin1Char('\r') + QStringLiteral("Количество символов в тексте: ") + QString::number(text.size()));
}

void DocumentInfoPage::refreshFontFields()
{
    MainWindowControls *main = mainWindow();
    if (!main)
        return;
    const QTextEdit *editor = main->document().richEdit();
    // The colours as the settings store them: the system colour while the
    // editor keeps the desktop's, else the RGB value.
    const QColor base = editor->palette().color(QPalette::Base);
    // The palettes are compared by colour value, so an editor base set by hand to exactly the
    // desktop's colour also reports WinColor::Window.
    const int background =
        base == QApplication::palette().color(QPalette::Base) ? WinColor::Window : WinColor::fromRgb(base);
    const QTextCharFormat format = editor->currentCharFormat();
    // A format counts as having its own colour only when it carries a foreground brush that
    // actually paints; otherwise the field shows the WindowText system colour.
    const bool ownColor =
        format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush;
    const int color = ownColor ? WinColor::fromRgb(format.foreground().color()) : WinColor::WindowText;
    const QFont font = format.font();
    m_background->setText(QString::number(background));
    m_color->setText(QString::number(color));
    // pointSizeF is not positive for a font sized in pixels, and then the pixel size is shown
    // instead. A 10.6-point font shows as 11.
    m_fontSize->setText(QString::number(font.pointSizeF() > 0 ? qRound(font.pointSizeF()) : font.pixelSize()));
    m_fontName->setText(font.family());
}

void DocumentInfoPage::refreshFileHealth()
{
    const FileHealthReport report = checkFileHealth(m_context.folder);
    QList<FileHealthLine> lines = report.groups;
    lines << report.summary;
    // Both sizes bound the loop, so a report of a different length from the label list can neither
    // overrun it nor be overrun.
    for (int k = 0; k < m_healthLines.size() && k < lines.size(); ++k) {
        m_healthLines[k]->setText(lines[k].text);
        QPalette palette = m_healthLines[k]->palette();
        // lines[k].color() gives green for found and red for missing, set as the label's text
        // colour.
        palette.setColor(QPalette::WindowText, lines[k].color());
        m_healthLines[k]->setPalette(palette);
    }
}
