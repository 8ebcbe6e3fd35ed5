/*
 * Reads published bulletins, numbers new ones and feeds the line that scrolls them. ScrollingLine
 * keeps its place between calls: step moves the text by one character and turns to fetch once a
 * message has run out.
 */
#include "shell/rules/bulletins.h"

#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/bulletin.h"

namespace pdvex {
namespace {

using db::cr_pubmsg;

QList<uint> inFullWidth(const QString& text) {
    constexpr uint kWideBlank = 0x3000;
    constexpr uint kToWideForms = 0xfee0;
    // Whole code points are counted, so a character beyond the basic plane is still one step. An
    // exclamation mark, 0x21, becomes 0xff01; blanks and control characters become the wide blank.
    QList<uint> characters = text.toUcs4();
    for (uint& c : characters)
        c = c <= ' ' ? kWideBlank : c <= '~' ? c + kToWideForms : c;
    return characters;
}

} // namespace

RowSet publishedBulletins(Store& store, int most) {
    return store.select(db::pubmsg_v.query().where(cr_pubmsg.pubmark == 1).limit(most));
}

QString bulletinText(Store& store, int number) {
    const std::optional<Record> message = store.first(db::pubmsg_v.query().where(cr_pubmsg.pkno == number));
    return message ? (*message)[cr_pubmsg.pubmemo] : QString();
}

// New bulletins carry negative numbers or 0. With 7 as the highest, -1 becomes 8 and -2 becomes 9,
// then the zeros follow from 10. The old highest is returned, so the new ones are those above it.
int numberNewBulletins(Store& store) {
    const std::optional<Record> highest = store.first(from(cr_pubmsg).orderBy({descending(cr_pubmsg.pkno)}));
    const int base = highest ? std::max(int((*highest)[cr_pubmsg.pkno]), 0) : 0;
    int last = base;
    for (const Record& message : store.select(from(cr_pubmsg).where(cr_pubmsg.pkno < 0))) {
        const int number = base - message[cr_pubmsg.pkno];
        store.update(message, Record(message).set(cr_pubmsg.pkno, number));
        last = std::max(last, number);
    }
    for (const Record& message : store.select(from(cr_pubmsg).where(cr_pubmsg.pkno == 0)))
        store.update(message, Record(message).set(cr_pubmsg.pkno, ++last));
    return base;
}

/// False when there is nothing to scroll.
bool ScrollingLine::fetch() {
    const std::optional<Record> found =
        store_.first(from(cr_pubmsg).where(cr_pubmsg.runorder == next_ && cr_pubmsg.runmark == 1));
    wantsMessage_ = !found;
    // The first gap in the running order ends the round: with 1, 2 and 4, the search for 3 fails
    // and starts again at 1.
    if (!found)
        return std::exchange(next_, 1) > 1;
    message_ = inFullWidth(padToWidth((*found)[cr_pubmsg.pubrem], cr_pubmsg.pubrem.width()));
    ++next_;
    return true;
}

void ScrollingLine::step() {
    if (wantsMessage_ && !fetch())
        return;
    const int length = int(message_.size());
    entering_ = ++steps_ <= length;
    shown_.clear();
    // With three characters, steps 1 to 3 show the first one, two and three; steps 4 to 6 show the
    // last three, two and one.
    for (const uint character : entering_ ? message_.first(steps_) : message_.mid(steps_ - length - 1))
        shown_ += QStringView(QChar::fromUcs4(character));
    if (steps_ == 2 * length) {
        steps_ = 0;
        wantsMessage_ = true;
    }
}

} // namespace pdvex
