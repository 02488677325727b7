#pragma once
// The text of a single-line edit of the filter tab (or of 批量过滤). It stays one line, so that no
// value the tab writes into a condition file or an undo stage (or 批量过滤 into its file) can start
// a key or a section of its own; and what the user enters (typed, pasted, dropped, committed by an
// input method) stops at the edit's length limit, as a typed key does. The edits keep both rules
// as text enters them (SingleLineEdit.h), and the files' writers write every value as one line
// (ConditionFile, BatchFilter, BatchFilterFile).
#include <QString>

// The text with each line break (CR LF, CR or LF) as one blank. `pos`, a place in the text, moves
// with the text when given.
QString OneLine(const QString& text, int* pos = nullptr);

// The text after the user changed `before` into `after`, `pos` being the cursor just after what
// was entered: what was entered is cut where the text would grow past `maxLength` characters, and
// `pos` follows. A text that does not grow, or stays within the limit, stands as it is (a longer
// text loaded from a file, shortened by the user, included); maxLength 0 sets no limit.
QString KeepLengthLimit(const QString& before, const QString& after, int& pos, int maxLength);
