#include "framework/unconfirmed_save.h"

#include "core/language.h"

#include <utility>

namespace pdvex {
namespace {

std::vector<Lines*> linesOf(Draft& draft) {
    std::vector<Lines*> lines;
    for (Lines& each : draft.lines())
        lines.push_back(&each);
    return lines;
}

} // namespace

bool UnconfirmedSave::keep(Draft& draft) {
    return keep(&draft.header(), linesOf(draft));
}

bool UnconfirmedSave::keep(Lines& lines) {
    return keep(nullptr, {&lines});
}

bool UnconfirmedSave::keep(const Record* header, const std::vector<Lines*>& lines) {
    if (!source_.unconfirmed())
        return false;
    Written written;
    for (Lines* each : lines) {
        each->tellNewRowsApart();
        written.lines.push_back(each->rows());
    }
    if (header)
        written.header = *header;
    written_ = std::move(written);
    return true;
}

UnconfirmedSave::Outcome UnconfirmedSave::lookFirst(Draft& draft) {
    return lookFirst(&draft.cursor(), linesOf(draft));
}

UnconfirmedSave::Outcome UnconfirmedSave::lookFirst(Lines& lines) {
    return lookFirst(nullptr, {&lines});
}

UnconfirmedSave::Outcome UnconfirmedSave::lookFirst(Cursor* header, const std::vector<Lines*>& lines) {
    if (!written_ || !source_.unconfirmed()) {
        forget(); // its last transaction was confirmed, or was not this entry's
        return Outcome::Nothing;
    }
    bool asWritten =
        (!header || header->record() == written_->header) && lines.size() == written_->lines.size();
    for (size_t i = 0; asWritten && i < lines.size(); ++i)
        asWritten = std::ranges::equal(lines[i]->rows(), written_->lines[i]);
    if (source_.storedAfterAll() == ServerRowSource::Found::None) {
        written_.reset();
        return Outcome::NotStored;
    }
    const Written written = *std::exchange(written_, std::nullopt);
    if (asWritten)
        return Outcome::AsItStands;
    if (header && written.header)
        source_.takeAsRead(*header, *written.header);
    for (size_t i = 0; i < lines.size(); ++i)
        source_.takeAsRead(*lines[i], written.lines.at(i));
    return Outcome::TypedSince;
}

void UnconfirmedSave::forget() {
    written_.reset();
    source_.forgetUnconfirmed();
}

QString storedBeforeMessage(bool changedSince) {
    if (changedSince)
        return bilingual("S存檔完畢!上次存檔已存入伺服器,之後的修改也已存入",
                         "SSave success! The last save had reached the server, and the changes made since "
                         "are saved over it");
    return bilingual("S存檔完畢!上次存檔已存入伺服器,不再重複存檔",
                     "SSave success! The last save had reached the server, and is not stored twice");
}

} // namespace pdvex
