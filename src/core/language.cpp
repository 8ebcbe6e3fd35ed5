/*
 * One program-wide flag, off until setEnglish(true), decides which text each later bilingual()
 * call returns.
 */
#include "core/language.h"

namespace pdvex {
namespace {

bool englishIsOn = false;

} // namespace

bool english() {
    return englishIsOn;
}

void setEnglish(bool on) {
    englishIsOn = on;
}

QString bilingual(const char* zh, const char* en) {
    return QString::fromUtf8(englishIsOn ? en : zh);
}

} // namespace pdvex
