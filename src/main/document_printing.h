// Printing the documents that ship with the suite, to the printer or to a report file.
#pragma once

#include <string>
#include <string_view>

#include "main/tvr_context.h"
#include "shared/pool_data_base.h"

namespace talvora {

// Setup menus 5 to 8: "COMMENT.DOC", "SCHEDULE.DOC", "MANUAL.DOC" and "SIGNUP.DOC" from dataPath.
// Shows the document print setup screen, then copies the document line by line between the
// printer's control strings; Esc between lines cancels. The two forms get the pool data block
// after their line 51. With reports going to files, the document goes to its ".RPT" file in the
// report path. Returns to the setup menu.
void PrintDocument(TvrContext& context, const std::string& documentName);

// The four documents of the setup menu.
void PrintCommentsForm(TvrContext& context);
void PrintScheduleOrderForm(TvrContext& context);
void PrintManual(TvrContext& context);
void PrintSignupForms(TvrContext& context);

// The pool data block of the two forms: a heading line, then every parameter and every text of
// the pool, each followed by a comma, run together in lines of 80 columns.
std::string PoolDataBlock(const PoolDataBase& pool);

// The report file of a document: its name with ".RPT" in place of its last four characters.
std::string DocumentReportName(std::string_view documentName);
// Where a document goes when reports go to files: that name in the report path, or in the data
// path when no report path is set.
std::string DocumentReportPath(const std::string& reportPath, const std::string& dataPath,
                               std::string_view documentName);

}  // namespace talvora
