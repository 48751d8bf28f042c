#pragma once

namespace vorkan::documents {

// Installs the office layer as the convert-and-print interface of the document code
// below it (LibreOffice for PDFs, the print command for prints), as its grid exports and
// as its template filling.
void InstallaUfficioLibreOffice();

} // namespace vorkan::documents
