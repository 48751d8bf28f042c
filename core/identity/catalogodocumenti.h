#pragma once

#include <QList>
#include <QString>

#include <array>

namespace vorkan::core {

class ContestoInterruttori;
class Database;

// One document kind: the caption of its menu entry and pick lists, the heading printed
// in the document (may be empty), the title of its file name, the context in which it
// is offered (0 to 31) and whether it is composed on the base template.
struct TRec_DocumentoAttivazione {
    const char16_t *VoceMenu;
    const char16_t *Titolo;
    const char16_t *TitoloFile;
    quint8 Categoria;
    bool UsaPrototipoBase;
};

inline constexpr int NumeroTipiDocumento = 118;
// Indexed by kind; row 0 is empty and never listed.
extern const std::array<TRec_DocumentoAttivazione, NumeroTipiDocumento + 1> CatalogoDocumenti;

// The practice settings the document texts and lists read; with no settings installed,
// empty titles and cleared flags.
struct PersonalizzazioniDocumenti {
    QString titoloSopralluogo;           // TIT_SOPR
    QString titoloProtocolloSanitario;   // TIT_PRO_SAN
    bool spirometriaDaPrototipo = false; // STM_SPIRO_PROTOTIPO
    bool sanMarino = false;              // IS_RSM
};
PersonalizzazioniDocumenti LeggiPersonalizzazioniDocumenti();

// The caption (menu), else the heading (titolo), else the file-name title
// (titoloFile) of the kind, with the practice's own titles of kinds 5 and 3, the visit
// headings of kinds 10 and 37 (tipoVisita is TIP_VIS) and the "Avviso parcella" variant
// of kind 4; empty when no flag is set or the kind is not 1 to 118. The first form reads
// the settings row and the settings file once.
QString GetTitoloDocumento(int tipo, bool menu, bool titolo, int tipoVisita, bool titoloFile);
QString GetTitoloDocumento(int tipo, bool menu, bool titolo, int tipoVisita, bool titoloFile,
                           const PersonalizzazioniDocumenti &personalizzazioni, ContestoInterruttori &contesto);

// A line of a document-kind list: the caption and its kind.
struct VoceTipoDocumento {
    QString voce;
    int tipo = 0;
    bool operator==(const VoceTipoDocumento &) const = default;
};
// Empties the list and fills it with the kinds offered for the categories of the set
// (bit n for category n), each once, sorted by caption without regard to case.
void ElencaTipiDocumento(quint32 categorie, QList<VoceTipoDocumento> &elenco);
void ElencaTipiDocumento(quint32 categorie, QList<VoceTipoDocumento> &elenco,
                         const PersonalizzazioniDocumenti &personalizzazioni, ContestoInterruttori &contesto);
// The kinds of the list in a stored order (kind numbers joined by ";"): the stored kinds
// still in the list, in their order and each once, then the kinds of the list not stored,
// taken from its end to its start. An empty order leaves the list as it is.
QList<VoceTipoDocumento> OrdinaTipiDocumento(const QList<VoceTipoDocumento> &offerti, const QString &ordine);

// The kind's Categoria and UsaPrototipoBase; 0 and false outside 0 to 118.
int GetCategoriaDocumento(int tipo);
bool UsaPrototipoBase(int tipo);

} // namespace vorkan::core
