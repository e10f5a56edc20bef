/*
 * Puts plain text on the Android clipboard in a task on the UI thread. Only a failure to post that
 * task is logged here; errors within it are swallowed by `ProcessSystemService`.
 */
#include "foundation/android/ClipboardTool.h"

#include "engine/host/Log.h"
#include "foundation/android/AndroidCall.h"
#include "foundation/android/AndroidTool.h"

namespace vantrel::ClipboardTool {

void setText(std::string value) {
    using namespace AndroidCall;
    try {
        // The text is moved into the task, which outlives this call.
        AndroidTool::ProcessSystemService("CLIPBOARD_SERVICE", [value = std::move(value)](const auto& clipboard) {
            const auto clipClass = Bridge().FindClass("android.content.ClipData");
            Call(clipboard, "setPrimaryClip", {CallForObject(clipClass, "newPlainText", {"text", value})});
        });
    } catch (const AndroidError& error) {
        Log::Info(std::string("No clipboard: ") + error.what());
    }
}

}  // namespace vantrel::ClipboardTool
