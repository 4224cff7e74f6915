// The title notice.
#include "hosts/common/shown/title_notice.h"

#include <utility>

namespace tw {

// A new notice replaces one still showing and starts its time afresh.
void PostNotice(TitleNotice& notice, std::string text, double now) {
  notice.text = std::move(text);
  notice.until = now + kNoticeSeconds;
}

bool NoticeShowing(const TitleNotice& notice, double now) {
  return !notice.text.empty() && now < notice.until;
}

std::string_view NoticeText(const TitleNotice& notice, double now) {
  if (!NoticeShowing(notice, now)) return {};
  // The view points into notice.text, so the next PostNotice can invalidate it.
  return notice.text;
}

}  // namespace tw
