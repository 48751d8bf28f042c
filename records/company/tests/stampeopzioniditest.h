#pragma once

// The option-set tests run on a copy of the template database and read the stored rows of
// STAMPE_OPZIONI as they are.

#include "core/db/database.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

namespace vorkan::test {

// The keys of the base options, unset, as every stored set begins.
inline constexpr auto kChiaviBase =
    u"<logo>N</logo><firma>N</firma><comune_emissione_dottore>N</comune_emissione_dottore>"
    u"<risparmio_inchiostro_no_grassetto>N</risparmio_inchiostro_no_grassetto>"
    u"<salva_documento>N</salva_documento>";

class StampeOpzioniDiTest : public ::testing::Test
{
protected:
    // The stored text of a set; empty without its row.
    QString Opzioni(const QString &nome)
    {
        core::ComandoSql select(u"SELECT OPZIONI FROM STAMPE_OPZIONI WHERE NOME = "_qs);
        select.Parametro(nome);
        const auto rs = m_db.db().Seleziona(select);
        return rs.ContaRighe() ? rs.valore(0, 0).toString() : QString();
    }
    // The root element of the stored text, without the declaration.
    QString Radice(const QString &nome)
    {
        const QString testo = Opzioni(nome);
        return testo.mid(testo.indexOf(u"<stampa"_qs));
    }
    // The row of a set whose root holds `figli`, under the older program's declaration,
    // in place of any row of that name.
    void Memorizza(const QString &nome, const QString &figli)
    {
        (void)m_db.db().Esegui(core::ComandoSql::ConParametri(u"DELETE FROM STAMPE_OPZIONI WHERE NOME = ?"_qs, {nome}));
        (void)m_db.db().Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO STAMPE_OPZIONI (NOME, OPZIONI) VALUES (?, ?)"_qs,
            {nome, u"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><stampa>"_qs + figli + u"</stampa>"_qs}));
    }
    ArchivioDiTest m_db;
};

} // namespace vorkan::test
