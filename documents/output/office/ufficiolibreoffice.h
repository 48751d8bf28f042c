#pragma once

namespace vorkan::documents {

// Installs the office layer as the convert-and-print interface of the document code
// below it (LibreOffice for PDFs, the print command for prints), as its grid exports,
// as its template filling, as its editor documents and as its preview and print of
// finished documents.
void InstallaUfficioLibreOffice();

} // namespace vorkan::documents
