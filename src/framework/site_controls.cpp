/*
 * Creates a control from the class name that a site program passes and appends it to the form.
 * addSiteControl() checks the name first, then itemOf() picks the builder for the class. Buttons
 * act when they are clicked: one runs a program named after itself, the other sends a mail from
 * properties set on the button.
 */
#include "framework/site_controls.h"

#include "core/language.h"
#include "core/mail.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "framework/picture_field.h"
#include "framework/start_program.h"
#include "platform/desktop/paths.h"

#include <QKeyEvent>
#include <QListWidget>

namespace pdvex {
namespace {

class ListBox : public Control {
public:
    ListBox(Form& form, const QString& name) : Control(form, name), list_(new QListWidget(&form)) {
        list_->setFixedSize(180, 110);
        // Keys reach the list itself, while mouse events go to its viewport, so both are watched.
        watch(list_);
        watch(list_->viewport());
    }

    QWidget* widget() const override { return list_; }
    bool canEnter() const override { return isOffered(); }
    void refresh() override {}

private:
    // Up and Down stay with the list, which moves its selection with them. Other keys may move the
    // entry on, as the form decides.
    bool keyPressed(const QKeyEvent& key) override {
        return key.key() != Qt::Key_Up && key.key() != Qt::Key_Down && form_.movesOn(key);
    }

    QListWidget* list_;
};

Item listBox(const QString& name) {
    return Item([name](Form& form) { return Item::Built{nullptr, form.add<ListBox>(name).widget()}; });
}

Item programButton(Form& form, const QString& name) {
    // A button named `calc` runs the program `calc_click`.
    return Command{.name = name, .caption = "Command1", .action = [&form, name] {
                       runFormProgram(form, name + "_click");
                   }};
}

QString attachmentPath(const Paths& paths, const QString& name) {
    // An empty name means a mail without attachment. A name that is not found throws before
    // kvmail() is called, so no mail goes out without its file.
    if (name.isEmpty())
        return {};
    if (const std::optional<QString> path = paths.find(name))
        return *path;
    throw Error(bilingual("找不到檔案 %1", "The file %1 was not found").arg(name));
}

void sendMail(const Session& session, const QWidget& button) {
    // Read at the click, so the mail uses what the properties hold at that moment.
    const auto text = [&](const char* name) { return button.property(name).toString(); };
    try {
        kvmail(session.desktop(), text("pmailaddr"), text("pmaisub"), text("pmailtext"),
               attachmentPath(session.paths(), text("pmailattach").trimmed()));
        msgbox(bilingual("S傳送完成!", "SThe transfer is complete!"));
    } catch (const Error& failure) {
        warningBox(failure.message());
    }
}

Item mailButton(const QString& name) {
    return Item([name](Form& form) {
        // The button is built here and not just described, because the properties below need its
        // widget.
        const Item::Built built =
            Item(
                Command{.name = name,
                        .caption = bilingual("傳郵件", "Mail"),
                        .icon = "mail",
                        .action = [&form, name] { sendMail(form.session(), *form.control(name)->widget()); }})
                .build(form);
        // The four properties exist as empty text from the start, before a program fills them.
        for (const char* text : {"pmailaddr", "pmaisub", "pmailtext", "pmailattach"})
            built.widget->setProperty(text, QString(""));
        return built;
    });
}

// Without a source the path goes into a text field of its own, 40 wide: a picture `photo` gets
// `photo_path`.
Field pathField(Form& form, const QString& name, const QString& source) {
    if (source.isEmpty())
        return Text(name + "_path", 40);
    const Shape& shape = form.record().shape();
    const int index = shape.find(source);
    // A negative index must be ruled out first, since the second test uses it as a subscript.
    if (index < 0 || shape.fields()[index].kind() != Value::Kind::Text)
        throw Error(QString("%1 沒有文字欄位 %2").arg(form.objectName(), source));
    return shape.fields()[index];
}

Item itemOf(Form& form, const QString& name, const QString& className, const QString& source) {
    if (className == u"udfbtn")
        return programButton(form, name);
    if (className == u"msmail")
        return mailButton(name);
    if (className == u"lbox")
        return listBox(name);
    if (className == u"getimage")
        return pictureField(pathField(form, name, source), {240, 160});
    throw Error(QString("沒有 %1 這種物件").arg(className));
}

} // namespace

void addSiteControl(Form& form, const QString& name, const QString& className, const QString& source) {
    // Widgets are searched as well as controls, since the new item also takes `name` as its object
    // name.
    if (name.isEmpty() || form.control(name) || form.findChild<QWidget*>(name))
        throw Error(QString("物件名稱「%1」空白或已使用").arg(name));
    // The class name is put in lower case before it is compared, so `MsMail` and `msmail` are the
    // same class.
    form.append(itemOf(form, name, className.toLower(), source))->setObjectName(name);
}

} // namespace pdvex
