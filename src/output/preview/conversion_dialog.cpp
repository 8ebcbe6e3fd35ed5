/*
 * Asks for the file name and pages of one conversion in a modal dialog. The format is shown but
 * cannot be changed, since the caller has already chosen it. The answers are read from the widgets
 * after the dialog closes and while it still exists, as they are destroyed with it.
 */
#include "output/preview/conversion_dialog.h"

#include "core/language.h"
#include "framework/theme.h"
#include "output/preview/dialog_parts.h"
#include "platform/report/convert/stored_report.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace pdvex {
namespace {

constexpr int kContentWidth = 440;

QComboBox* formatList(const QString& target) {
    const QString stored = report::kStoredFormat;
    const std::pair<QString, QString> formats[] = {
        {"Excel", "XLS"},    {"HTML", "HTML"}, {"PDF", "PDF"}, {"Word", "DOC"}, {stored + " File", stored},
        {"XML File", "XML"}, {"TXT", "TXT"},   {"TIF", "TIF"}, {"JPG", "JPG"}};
    auto* list = named("format", new QComboBox);
    for (const auto& [text, code] : formats)
        list->addItem(text, code);
    // The code is matched against the item data, not the caption. A code missing from the table
    // gives -1, which leaves the box without a selection.
    list->setCurrentIndex(list->findData(target));
    list->setEnabled(false);
    list->setStyleSheet("color: " + kInk.name()); // fixed, but there to be read
    return list;
}

QLabel* hintLabel(const QString& hint) {
    auto* label = named("hint", new QLabel(hint));
    label->setWordWrap(true);
    label->setStyleSheet("color: " + kFaintInk.name());
    // A wrapped label needs a known width before its height can be worked out.
    label->setFixedWidth(kContentWidth);
    return label;
}

} // namespace

std::optional<ConversionOptions> askConversionOptions(const QString& cTarget, const QString& hint) {
    SmallDialog dialog("frmoptions", bilingual("轉檔處理視窗", "File conversion window"));
    // With these hints the title bar has no close button; Esc still cancels.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* form = new QFormLayout;
    dialog.body().addLayout(form);
    dialog.body().addStrut(kContentWidth);
    form->setSpacing(10);
    // A spreadsheet program warns about a workbook that is named like its older format.
    auto* fileName = named("fileName", new QLineEdit("output." + (cTarget == "XLS" ? "xlsx" : cTarget)));
    auto* pages = new PageScopeChoice("頁次:", 3, "請輸入頁次範圍,且以一分開(如 5-9)");
    form->addRow(bilingual("檔案格式:", "Format:"), formatList(cTarget));
    form->addRow(bilingual("檔案名稱:", "File Name:"), fileName);
    form->addRow(QString(), pages);
    if (!hint.isEmpty())
        dialog.body().addWidget(hintLabel(hint));
    fileName->setFocus();
    // Selects the name up to the dot, "output" in "output.xlsx", so that typing replaces it and
    // keeps the extension.
    fileName->setSelection(0, int(fileName->text().indexOf('.')));

    // The name is trimmed for this test only; the result carries it as typed.
    if (!dialog.ask(bilingual("產生檔案(&G)", "&Generated file"), bilingual("取   消(&C)", "&Canceled")) ||
        fileName->text().trimmed().isEmpty())
        return std::nullopt;
    return ConversionOptions{fileName->text(), pages->scope()};
}

} // namespace pdvex
