#include "core/base/orologio.h"
#pragma once

#include <QDate>
#include <QString>

#include <optional>

// What the main window's grids do with cells and keys, apart from the widgets: the
// keyboard search, the due-date colours and the year border of the visit list.
namespace vorkan::services {

class TModelloGriglia;
struct VariantiAziende;

constexpr unsigned kRossoScuro = 0xC10000;
constexpr unsigned kArancio = 0xFF6A00;
constexpr unsigned kVerde = 0x008000;

// The keyboard search text: keys append to it in upper case, Backspace takes one off, and
// a key after a pause of 2.5 seconds starts a new text.
class RicercaTastiera
{
public:
    static constexpr qint64 kPausaMs = 2500;
    // The text after the key typed at the given time (milliseconds of any steady clock).
    QString Tasto(QChar tasto, qint64 istanteMs);
    QString Backspace(qint64 istanteMs);
    void Azzera() { m_testo.clear(); }
    QString Testo() const { return m_testo; }

private:
    void scaduta(qint64 istanteMs);
    QString m_testo;
    std::optional<qint64> m_ultimo;
};

// The first row whose cell in the column begins with the text, letter case included; -1
// when none does or the text is empty.
int CercaRigaPerTesto(const TModelloGriglia &griglia, int colonna, const QString &testo);

// The colour of a company cell beyond the row colours, as 0xRRGGBB. ggProssimaVisita is
// GG_PROX_VIS (30 when 0).
std::optional<unsigned> ColoreCellaAzienda(const TModelloGriglia &griglia, int riga, int colonna,
                                           const VariantiAziende &varianti, int ggProssimaVisita,
                                           const QDate &oggi = core::Oggi());
// The colour of the next-visit cell of the employee list.
std::optional<unsigned> ColoreCellaDipendente(const TModelloGriglia &griglia, int riga, int colonna,
                                              const QDate &oggi = core::Oggi());
// Whether a visit row ends its year (the next row's year differs): a 2-pixel border below.
bool BordoFineAnno(const TModelloGriglia &griglia, int riga);

} // namespace vorkan::services
