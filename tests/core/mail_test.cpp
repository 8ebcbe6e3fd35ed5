/*
 * Checks against a fake desktop that kvmail drops blank parts and trailing blanks, and throws an
 * Error when the desktop fails.
 */
#include "core/mail.h"
#include "platform/values/error.h"
#include "support/fake_desktop.h"

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

TEST(Mail, BlankPartsAreLeftOutAndAMissingMailProgramIsReported) {
    FakeDesktop desktop;
    kvmail(desktop, "amy@example.tw  ", "  ", " ");
    EXPECT_THAT(desktop.drafts, testing::ElementsAre(MailDraft{.address = "amy@example.tw"}));

    desktop.works = false;
    EXPECT_THROW(kvmail(desktop), Error);
}

} // namespace
} // namespace pdvex::test
