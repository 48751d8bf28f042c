#pragma once

// What the questionnaire tests share: a record of any module filled column by column from
// its own table; the filter of one visit and an element's children come with the visit
// tests' header.

#include "core/db/colonne.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "records/employee_visit/visita.h"
#include "records/exams/tests/righeditest.h"
#include "tests/support/cartelladati.h"
#include "tests/support/databasetemporaneo.h"

#include <QFile>

#include <QString>
#include <QStringList>

namespace vorkan::test {

// Every column but the keys set to a value of its kind that differs from the defaults
// and, by `seme`, from another filling: codes take one of their stored letters, texts
// fill their width (accented, so that widths count characters).
template<class R> void RiempiColonne(R &r, const core::TabellaColonne<R> &tabella, int seme)
{
    int n = seme;
    for (const auto &c : tabella.Colonne()) {
        if (c.def.chiave)
            continue;
        ++n;
        core::Valore v;
        switch (c.def.tipo) {
        case core::TipoColonna::Intero:
            v = core::Valore(n % 3 + 1);
            break;
        case core::TipoColonna::Flag:
            v = core::Valore::Flag(n % 2 == 0);
            break;
        case core::TipoColonna::Codice: {
            // A code its converter writes: three-state flags stop at 2.
            const QString lettera = c.def.codice.scrivi(n % 3 + 1);
            v = core::Valore(lettera.isEmpty() ? c.def.codice.scrivi(1) : lettera);
            break;
        }
        default: {
            const QString numero = QString::number(n) + u"è'"_qs;
            v = core::Valore(c.def.larghezza > 0 ? (numero + QString(c.def.larghezza, u'à')).left(c.def.larghezza)
                                                 : numero + u" nota lunga"_qs);
        }
        }
        tabella.Leggi(r, c, v, nullptr);
    }
}

// Each column as "NAME=literal", the keys too.
template<class R> QStringList ValoriColonne(const R &r, const core::TabellaColonne<R> &tabella)
{
    QStringList righe;
    for (const auto &c : tabella.Colonne())
        righe << c.def.nome + u'=' + tabella.ValoreDi(r, c).Letterale();
    return righe;
}

// A golden list of bookmark lines from the test data, its line breaks inside values
// written as \r\n; and the lines of a fill written the same way.
inline QStringList ListaGolden(const char *nome)
{
    return RigheFile(vorkan::test::CartellaDati() + u'/' + QString::fromLatin1(nome));
}

// The rows of a module's table for the visit.
inline int RigheDellaVisita(DatabaseTemporaneo &t, const char *tabella, int visita)
{
    return t
        .Scalare(u"SELECT COUNT(*) FROM "_qs + QString::fromLatin1(tabella) + u" WHERE COD_VIS = "_qs
                 + QString::number(visita))
        .toInt();
}
// The visit of that code, loaded with its details.
inline std::unique_ptr<records::TRL_Visita> CaricaVisita(core::Database *db, int visita)
{
    auto lista = std::make_unique<records::TRL_Visita>(db);
    core::TFiltroVisita f;
    f.SetCodice(visita);
    EXPECT_TRUE(lista->Carica(f, {}, false, true)) << lista->GetUltimoErrore().toStdString();
    return lista;
}

} // namespace vorkan::test
