// Outside texts in messages.
#include "screens/system/ServiceText.h"

#include "foundation/shell/FeedbackService.h"

// Applies the feedback reply's display rule with a limit of 60 characters.
std::string ServiceText(std::string_view text) { return FeedbackService::ReplyForDisplay(text, kMaxServiceTextChars); }
