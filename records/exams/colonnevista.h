#pragma once

// Column kinds the vision-test records share: acuities kept in 8 bits and position groups
// (a row of yes/no answers stored as one "S"/"N" letter per position).

#include "core/base/conversioni.h"
#include "core/db/colonne.h"
#include "records/employee_visit/colonnexml.h"

#include <QList>
#include <QString>

#include <vector>

namespace vorkan::records {

// An acuity is an unsigned 8-bit number: a larger one keeps its low 8 bits.
inline int Acuita(int valore) { return valore & 0xFF; }

// The group at its fixed length: missing positions false, extra ones dropped, so that the
// form and the print never read past it and the CHAR(n) column always takes it.
inline QList<bool> GruppoFisso(QList<bool> valori, int posizioni)
{
    valori.resize(posizioni);
    return valori;
}

// An integer column whose value is read as an acuity.
template<class R, int R::*M> typename core::TabellaColonne<R>::Colonna ColonnaAcuita(const char *nome)
{
    return core::TabellaColonne<R>::Intero(nome, M).Conversione(
        [](const R &r) { return core::Valore(r.*M); }, [](R &r, const core::Valore &v) { r.*M = Acuita(v.toInt()); });
}

// A position group of N positions in a CHAR(N) column. The column table holds no arrays:
// the column maps to R's placeholder text and travels through its conversions, so a copy
// or a merge must go through the stored form (ValoreDi, then Leggi).
template<class R, QList<bool> R::*M, int N>
typename core::TabellaColonne<R>::Colonna ColonnaGruppo(const char *nome, QString R::*segnaposto)
{
    return core::TabellaColonne<R>::Testo(nome, segnaposto, N)
        .Conversione([](const R &r) { return core::Valore(core::ConvertiArrayBooleaniInSN(r.*M)); },
                     [](R &r, const core::Valore &v) {
                         // A CHAR column comes back padded with blanks: they are no positions.
                         QString testo = v.toString();
                         while (testo.endsWith(u' '))
                             testo.chop(1);
                         core::ConvertiSNInArrayBooleani(testo, r.*M);
                         r.*M = GruppoFisso(r.*M, N);
                     });
}

// Copies the columns kept in another form than their member (groups, acuities) through
// their stored form: the column table's own copy reaches only plain members.
template<class R> void CopiaColonneConvertite(R &destinazione, const R &sorgente)
{
    const auto &t = R::Colonne();
    for (const auto &c : t.Colonne())
        if (c.leggi)
            t.Leggi(destinazione, c, t.ValoreDi(sorgente, c), nullptr);
}

// The column of that name, which R's table has.
template<class R> const typename core::TabellaColonne<R>::Colonna &ColonnaDi(const char *nome)
{
    const auto *c = R::Colonne().Trova(QString::fromLatin1(nome));
    Q_ASSERT(c);
    return *c;
}

// The columns named by the elements' `colonna`, in the elements' order (an exchange whose
// order is not the table's); found once by the caller, not per record.
template<class R, class Elementi>
std::vector<const typename core::TabellaColonne<R>::Colonna *> ColonneInOrdine(const Elementi &elementi)
{
    std::vector<const typename core::TabellaColonne<R>::Colonna *> colonne;
    for (const auto &e : elementi)
        colonne.push_back(&ColonnaDi<R>(e.colonna));
    return colonne;
}

// The children of those columns, in their order.
template<class R>
void ScriviColonneXMLInOrdine(pugi::xml_node &nodo, const R &record,
                              const std::vector<const typename core::TabellaColonne<R>::Colonna *> &colonne)
{
    const auto &t = R::Colonne();
    for (const auto *c : colonne)
        FiglioColonnaXML(nodo, c->def, t.ValoreDi(record, *c));
}

} // namespace vorkan::records
