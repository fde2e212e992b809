// What the export's pages share.
#include "export/html_page.h"

#include "export/export_text.h"

namespace talvora {
namespace {

// Narrow screens keep the tables whole and let them scroll sideways rather than squeeze them.
constexpr std::string_view SHARED_STYLE = R"(
*{box-sizing:border-box}
body{margin:0;font:16px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,Helvetica,Arial,sans-serif;color:#1b1f24;background:#fff}
header{background:#1f3a5f;color:#fff;padding:1.1rem 0}
header h1{margin:0 auto;max-width:56rem;padding:0 1rem;font-size:1.45rem;line-height:1.2}
header p{margin:.3rem auto 0;max-width:56rem;padding:0 1rem;opacity:.9}
nav{margin:0 auto;max-width:56rem;padding:.6rem 1rem 0;display:flex;flex-wrap:wrap;gap:.4rem}
nav a{color:#1f3a5f;background:#eef2f7;border-radius:1rem;padding:.2rem .7rem;text-decoration:none;font-size:.9rem}
main{margin:0 auto;max-width:56rem;padding:0 1rem 1.5rem}
section{margin-top:1.6rem}
h2{font-size:1.2rem;margin:0 0 .5rem;padding-bottom:.25rem;border-bottom:2px solid #1f3a5f;color:#1f3a5f}
.scroll{overflow-x:auto;-webkit-overflow-scrolling:touch}
table{border-collapse:collapse;width:100%;font-size:.95rem}
th,td{padding:.35rem .5rem;border-bottom:1px solid #d6dbe2;text-align:left;white-space:nowrap}
th{font-size:.78rem;text-transform:uppercase;letter-spacing:.03em;color:#4a5563;background:#f3f5f8}
abbr{text-decoration:none}
.n{text-align:right;font-variant-numeric:tabular-nums}
td.name{white-space:normal;min-width:7rem}
p{margin:.5rem 0}
.out{color:#4a5563;font-size:.92rem}
.notice{background:#fdecea;border-left:4px solid #b3261e;padding:.6rem .8rem;color:#5f1410}
.hidden{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}
footer{margin:0 auto;max-width:56rem;padding:1rem;color:#6b7480;font-size:.8rem;border-top:1px solid #d6dbe2}
@media (max-width:30rem){body{font-size:15px}main,nav,header h1,header p{padding-left:.5rem;padding-right:.5rem}th,td{padding:.3rem .25rem}th{letter-spacing:0;font-size:.7rem}td.name{min-width:6rem}.wide{display:none}header h1{font-size:1.25rem}}
@media print{nav{display:none}header{background:none;color:#000}}
)";

}  // namespace

// Works through the text once, character by character, so the "&" of a reference just written is
// not escaped again: "<b>" becomes "&lt;b&gt;". Text that is already escaped would change, "&amp;"
// into "&amp;amp;", so escape each text once. Both kinds of quotes are replaced, which lets the
// result stand inside a quoted attribute as well. The bytes of UTF-8 characters beyond ASCII pass
// through as they are.
std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char character : text) {
    switch (character) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += character;
    }
  }
  return escaped;
}

std::string HtmlMoney(std::int64_t cents) {
  const std::string dollars = Dollars(cents);
  // For an amount below zero the leading "-" is cut off and written again before the dollar sign:
  // -305 cents is "-3.05", then "&minus;$3.05". The result holds a reference, so it must not go
  // through HtmlEscaped afterwards.
  return cents < 0 ? "&minus;$" + dollars.substr(1) : "$" + dollars;
}

std::string PoolHeading(const PoolDataBase& pool) {
  const std::string title = ExportText(pool.PoolTexts[poolText::poolTitle]);
  // The title is tested after trimming, so a title of blanks falls back to the pool's number. That
  // fallback is fixed text and an integer and needs no escaping.
  return title.empty() ? "Pool " + std::to_string(pool.PoolParameters[parameter::poolNumber]) : HtmlEscaped(title);
}

std::string PageStart(const PoolDataBase& pool, std::string_view titleSuffix, std::string_view subtitle,
                      std::string_view pageStyle) {
  // The character set is declared ahead of the title, because PoolHeading may put UTF-8 characters
  // beyond ASCII there.
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  // `titleSuffix` goes in as it is, so a caller must pass it already escaped; PoolHeading has
  // escaped its own part.
  page += "<title>" + PoolHeading(pool) + " &middot; " + std::string(titleSuffix) + "</title>\n";
  // The page's own style follows the shared one, so between rules of equal weight the page's rule
  // wins.
  page += "<style>" + std::string(SHARED_STYLE) + std::string(pageStyle) + "</style>\n</head>\n<body>\n";
  page += "<header>\n<h1>" + PoolHeading(pool) + "</h1>\n";
  // The body stays open here: the caller adds the navigation and sections, and PageEnd closes it.
  page += "<p>" + std::string(subtitle) + "</p>\n</header>\n";
  return page;
}

// No line break is added after `links`, so the caller's text has to end with one if the closing
// tag is to stand on its own line.
std::string PageNavigation(std::string_view links) { return "<nav>\n" + std::string(links) + "</nav>\n"; }

// Closes the body and html elements that PageStart opened, so it belongs last on the page, after
// the sections have closed their own elements.
std::string PageEnd(std::string_view footer) {
  return "<footer>" + std::string(footer) + "</footer>\n</body>\n</html>\n";
}

}  // namespace talvora
