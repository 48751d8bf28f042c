#pragma once

#include "core/files/servizifile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The templates the program reads from the templates folder (and the forms page from the
// forms folder): the one list that the prints look names up in, that the default
// templates are written from and that the set-up copies into a user's folders.
namespace vorkan::core {

enum class FormatoPrototipo {
    Word,     // <name>.docx, filled by bookmark
    Writer,   // <name>.odt, for a practice on OpenOffice
    Foglio,   // <name>.xlsx
    Layout,   // <name>.html, a quick-print layout filled by element id
    Email,    // <name>.eml
    Html,     // <name>.html, a mail body filled by placeholder
    Pagina,   // <name>.htm in the forms folder
    Pdf,      // <name>.pdf, a form filled by field name
};

// Whose data fill the template, in the bookmark names of its filler: the company's letters,
// the visit documents, the fitness certificates, the medical record, the exam rows, the
// occupational-disease forms.
enum class SoggettoPrototipo { Azienda, Dipendente, Idoneita, Cartella, Esame, MalattiaProfessionale };

struct VocePrototipo {
    QString nome; // base name, as the prints ask for it
    FormatoPrototipo formato = FormatoPrototipo::Word;
    QList<int> tipi; // the document kinds that read it; empty for the e-mails and pages
    SoggettoPrototipo soggetto = SoggettoPrototipo::Dipendente;
    bool predefinito = true; // a default ships with the program

    // The file name in its folder, with the suffix of its format.
    QString File() const;
    // The folder below the documents' base: "prototipi" or "modulistica".
    QString Cartella() const;
    // The heading of the default: the name in words, its first letter capital.
    QString Titolo() const;
};

const QList<VocePrototipo> &CatalogoPrototipi();
// The entry of a base name and format, else nullptr.
const VocePrototipo *VoceCatalogo(const QString &nome, FormatoPrototipo formato = FormatoPrototipo::Word);

// The entry's file in the templates folder, as CercaPrototipo finds a name: a Word entry with
// the document extension of tipoOutput (0: the practice's), a workbook as its XLSX or XLS.
EsitoPrototipo CercaPrototipo(const VocePrototipo &voce, int tipoOutput = 0);
// A template the program names: the file of its entry, as above. A name the catalogue lacks
// is refused, not looked up: every template the program reads is one the catalogue knows.
EsitoPrototipo CercaPrototipo(const QString &nome, FormatoPrototipo formato, int tipoOutput = 0);
// A quick print's layout, by the report name its row gives (".fr3" read as its ".html").
EsitoPrototipo CercaLayoutVeloce(const QString &fileReport);
// A template the practice names in its own data (an exam's DOC_QUELM): no entry of the
// catalogue, looked up by the name as given.
EsitoPrototipo CercaPrototipoPratica(const QString &nomeFile);

} // namespace vorkan::core
