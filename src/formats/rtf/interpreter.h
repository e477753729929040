#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "formats/rtf/code_pages.h"
#include "formats/rtf/color_table.h"
#include "formats/rtf/control_words.h"
#include "formats/rtf/font_table.h"
#include "formats/rtf/group_state.h"
#include "formats/rtf/limits.h"
#include "formats/rtf/list_marker.h"
#include "formats/rtf/list_table.h"
#include "formats/rtf/listener.h"
#include "formats/rtf/note_numbers.h"
#include "formats/rtf/note_recorder.h"
#include "formats/rtf/pending_text.h"
#include "formats/rtf/picture_reader.h"
#include "formats/rtf/row_reader.h"
#include "formats/rtf/shape_reader.h"
#include "formats/rtf/style_sheet.h"
#include "formats/rtf/tokenizer.h"

namespace korvel::rtf {

/// Gives the tokens their meaning: keeps a GroupState per open group, sends each
/// group's text to its destination, and reports the document to a Listener. Reads
/// any input to its end in one pass; nothing in the input can make it fail.
/// Footnotes and endnotes go to a NoteRecorder each and follow the body at the end, each
/// kind numbered in its own way; a list item's marker waits in a ListMarker for the
/// item's list level; a shape's picture is shown once its ShapeReader knows where, the
/// text of a text box in a frame at its anchor. Its members live in files by group of
/// control words:
/// interpreter.cpp (tokens, groups, destinations, text), interpreter_character.cpp,
/// interpreter_paragraph.cpp, interpreter_table.cpp, interpreter_header.cpp (font,
/// colour, style and list tables), interpreter_fields.cpp, interpreter_notes.cpp and
/// interpreter_shapes.cpp.
class Interpreter {
 public:
  Interpreter(Listener& listener, CodePageDecoder& decoder);

  void run(std::string_view input);
  /// Whether the input ended inside a group it opened: cut off, as no writer leaves a file.
  bool endedInsideGroup() const { return endedInsideGroup_; }

 private:
  /// Where content goes, with the tables open in it: the body, or the note being read.
  struct Flow {
    Listener* listener = nullptr;
    std::array<RowReader, kMaxTableDepth> rows = {};  ///< the row definition of each nesting level
    int openTables = 0;
    int openRows = 0;  ///< openTables, or one less between two rows of the innermost table
    bool pageBreakBefore = false;
    bool paragraphHasContent = false;  ///< content came since the last paragraph ended
  };

  void dispatch(const Token& token);
  bool skipFallback(Token& token);
  void groupStart();
  void groupEnd();
  void endDestination(Destination ended);
  void onControlWord(const Token& token);
  void onControlSymbol(char symbol);
  void startDestination(Destination destination);
  bool canStart(Destination inside, Destination destination) const;
  void bodyWord(Word word, int value, bool on);
  // Each group of body words answers whether the word was one of its own.
  bool characterWord(Word word, int value, bool on);
  bool emphasisWord(Word word, bool on);
  bool underlineWord(Word word, bool on);
  bool fontWord(Word word, int value);
  bool colourWord(Word word, int value);
  bool verticalWord(Word word, int value);
  bool letterShapeWord(Word word, int value, bool on);
  bool paragraphWord(Word word, int value);
  bool paragraphBreakWord(Word word);
  bool paragraphRoleWord(Word word, int value);
  bool alignmentWord(Word word);
  bool spacingWord(Word word, int value);
  void paragraphBoxWord(Word word, int value);
  void setBorderSides(Word word, int value);
  std::optional<Rgb> paragraphShading() const;
  bool tabWord(Word word, int value);
  bool tableWord(Word word, int value);
  void fontTableWord(Word word, int value);
  void colorTableWord(Word word, int value);
  void styleSheetWord(Word word, int value);
  void listTableWord(Word word, int value);
  void listOverrideWord(Word word, int value);
  void addText(std::string_view bytes);
  void addCharacter(char16_t c);
  void addUnicode(std::int32_t value);
  void addNoteMark();
  void addToInstruction(std::u16string_view text);
  void endFieldInstruction();
  void addToBookmarkName(std::u16string_view text);
  void endBookmarkName();

  void showShapePicture();
  void startTextBox(int width);
  void endTextBox();
  int columnWidth() const;

  void flushText();
  void sendText(Listener& listener, std::u16string_view text, const TextFormat& format);
  void flushAllText();
  void beforeContent();
  Listener& contentListener();
  void releaseMarker();
  int contentDepth() const;
  void enterTableDepth(int depth);
  void closeTablesDeeperThan(int depth);
  void endInnermostRow();
  void endParagraph();
  void endCell();
  void endRow(int level);
  void startNote();
  void makeNoteAnEndnote();
  void endNote();
  bool noteHasMarkOfItsOwn() const;
  void releaseAnchorMark();
  NoteRecorder& currentNotes() { return readingEndnote_ ? endnotes_ : footnotes_; }
  std::u16string noteNumber(bool endnote, int number) const;
  void addRaisedText(std::u16string_view text);
  void endDocument();

  GroupState& state() { return stack_.back(); }
  const GroupState& state() const { return stack_.back(); }
  RowReader& currentRowReader();
  const Font* currentFont() const;
  int codePage() const;
  TextFormat currentTextFormat() const;
  TextFormat raisedTextFormat() const;
  ParagraphFormat currentParagraphFormat();

  Listener& listener_;
  CodePageDecoder& decoder_;
  PendingText text_;
  FontTable fonts_;
  ColorTable colors_;
  StyleSheet styles_;
  ListTable lists_;
  ListMarker marker_;
  PictureReader picture_;
  ShapeReader shape_;
  NoteRecorder footnotes_;
  NoteRecorder endnotes_;
  std::vector<GroupState> stack_;
  Flow body_;
  Flow note_;
  Flow* flow_ = &body_;

  int ansiCodePage_ = kDefaultCodePage;
  int defaultFont_ = 0;
  int paperWidth_ = kDefaultPaperWidth;  ///< with the margins below: where a shape lies on the page
  int marginLeft_ = kDefaultSideMargin;
  int marginRight_ = kDefaultSideMargin;
  int skippedDepth_ = 0;  ///< groups entered beyond kMaxGroupDepth, skipped whole
  bool endedInsideGroup_ = false;
  int fallbackToSkip_ = 0;      ///< characters after \uN still to skip
  bool ignorableNext_ = false;  ///< a \* came: an unknown destination word skips its group
  int nestedTables_ = 0;        ///< nested tables started, bounded by kMaxNestedTables
  int textBoxes_ = 0;           ///< text boxes begun
  bool textBoxShown_ = false;   ///< the shape being read showed the text of its box
  int footnotesStarted_ = 0;    ///< the number of the last footnote begun
  int endnotesStarted_ = 0;
  NoteNumbering footnoteNumbering_ = NoteNumbering::Arabic;
  NoteNumbering endnoteNumbering_ = NoteNumbering::LowerRoman;  ///< Word's own, i, ii, …
  bool readingEndnote_ = false;                                 ///< the note being read is an endnote (\ftnalt)
  bool anchorHasMark_ = false;                                  ///< a \chftn came in the body since the last note ended
  /// That \chftn waits to be shown until its note tells whether it is a footnote or an
  /// endnote, whose numbers differ; content before the note shows it as a footnote's.
  bool anchorMarkWaits_ = false;
  std::u16string anchorNumberDue_;    ///< the number of the note just read, for its anchor; empty if none
  std::u16string bodyTail_;           ///< the end of the body's last text, where a note's own mark stands
  std::u16string fieldInstruction_;   ///< the \fldinst being read
  std::deque<std::u16string> links_;  ///< the targets of links, which formats refer to while the document is read
  std::u16string bookmarkName_;       ///< the \bkmkstart being read
  std::u16string bookmarksDue_;       ///< bookmarks begun since the last text, for the next (TextFormat::bookmarks)
  int bookmarks_ = 0;
};

}  // namespace korvel::rtf
