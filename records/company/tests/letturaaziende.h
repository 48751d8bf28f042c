#pragma once

// The companies of an exchange file read into an archive by the readers of their
// elements, as the importer does, all in one unit of work: what the round-trip tests and
// the reading benchmark load a file with.

#include "core/db/database.h"
#include "records/company/azienda.h"
#include "records/company/colonnexml.h"
#include "records/company/fatture.h"
#include "records/company/mansionireparto.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/prezziario.h"
#include "records/company/reparto.h"
#include "records/company/servizi.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"

#include <QFile>
#include <QString>

#include <pugixml.hpp>

namespace vorkan::test {

// Saves a record just read, unless its reader failed; the reason otherwise.
inline QString SalvaLetto(core::TMyRecord &r, bool giornale = false)
{
    if (!r.GetUltimoErrore().isEmpty())
        return r.GetUltimoErrore();
    return core::SalvaRecord(&r, false, giornale) ? QString() : r.GetUltimoErrore();
}

// The sub-records of a company element, each read and saved.
template<class R>
QString CaricaSottoRecord(const pugi::xml_node &azienda, const char *nome, int codice, core::Database *db)
{
    for (pugi::xml_node e : azienda.children(nome)) {
        auto r = R::LeggiXML(e, codice, db);
        if (QString errore = SalvaLetto(*r); !errore.isEmpty())
            return errore;
    }
    return {};
}

// The job-role rows of a `mansione` element, each read and saved.
template<class R>
QString CaricaRighe(const pugi::xml_node &mansione, const char *nome, int azienda, int reparto, int codiceMansione,
                    core::Database *db, records::CacheCodici &codici)
{
    for (pugi::xml_node e : mansione.children(nome)) {
        auto r = R::LeggiXML(e, azienda, db, codiceMansione, reparto, &codici);
        if (QString errore = SalvaLetto(*r); !errore.isEmpty())
            return errore;
    }
    return {};
}

inline QString CaricaReparto(const pugi::xml_node &elemento, int azienda, core::Database *db,
                             records::CacheCodici &codici, bool giornale)
{
    auto reparto = records::TR_Reparto::LeggiXML(elemento, azienda, db, false);
    if (QString errore = SalvaLetto(*reparto, giornale); !errore.isEmpty())
        return errore;
    for (pugi::xml_node e : elemento.children("mansione")) {
        auto m = records::TR_Rep_Mansioni::LeggiXML(e, azienda, db, reparto->GetCOD_REP(), &codici);
        QString errore = SalvaLetto(*m);
        const int r = reparto->GetCOD_REP();
        const int c = m->GetCOD_MAN();
        if (errore.isEmpty())
            errore = CaricaRighe<records::TR_Rep_Man_Prg_Srv_San>(e, "Pss", azienda, r, c, db, codici);
        if (errore.isEmpty())
            errore = CaricaRighe<records::TR_Rep_Man_Ris>(e, "Rischi", azienda, r, c, db, codici);
        if (errore.isEmpty())
            errore = CaricaRighe<records::TR_Rep_Man_Vac>(e, "vaccinazioni", azienda, r, c, db, codici);
        if (errore.isEmpty())
            errore = CaricaRighe<records::TR_Rep_Man_Des>(e, "ulterioriInformazioni", azienda, r, c, db, codici);
        if (!errore.isEmpty())
            return errore;
    }
    return {};
}

inline QString CaricaAzienda(const pugi::xml_node &elemento, core::Database *db, records::CacheCodici &codici,
                             bool giornale)
{
    auto azienda = records::TR_Azienda::LeggiXML(elemento, false, db);
    if (QString errore = SalvaLetto(*azienda, giornale); !errore.isEmpty())
        return errore;
    const int codice = azienda->GetCOD_AZI();
    for (pugi::xml_node s : elemento.child("stabilimenti").children("stabilimento")) {
        auto sito = records::TR_Azi_Stabilimento::LeggiXML(s, codice, db, false);
        if (QString errore = SalvaLetto(*sito); !errore.isEmpty())
            return errore;
        for (pugi::xml_node r : s.child("reparti").children("reparto"))
            if (QString errore = CaricaReparto(r, codice, db, codici, giornale); !errore.isEmpty())
                return errore;
    }
    QString errore = CaricaSottoRecord<records::TR_Azi_Sopralluogo>(elemento, "sopralluogo", codice, db);
    if (errore.isEmpty())
        errore = CaricaSottoRecord<records::TR_Azi_Prezziario>(elemento, "prezziario", codice, db);
    if (errore.isEmpty())
        errore = CaricaSottoRecord<records::TR_Azi_Servizi>(elemento, "servizio", codice, db);
    if (errore.isEmpty())
        errore = CaricaSottoRecord<records::TR_Azi_Nr_Dip>(elemento, "numeroDipendenti", codice, db);
    if (errore.isEmpty())
        errore = CaricaSottoRecord<records::TR_Azi_Fattura>(elemento, "fattura", codice, db);
    if (errore.isEmpty())
        errore = CaricaSottoRecord<records::TR_Azi_Persone>(elemento, "persona", codice, db);
    return errore;
}

// The companies of the file read into the database, all or nothing, companies and
// departments with their journal rows when asked; the reason of a failure, with the
// file's name when the file itself is damaged.
inline QString CaricaFileAziende(const QString &file, core::Database *db, bool giornale = true)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result letto = doc.load_file(QFile::encodeName(file).constData());
    if (!letto)
        return u"Il file "_qs + file + u" non è leggibile: "_qs + QString::fromUtf8(letto.description());
    core::UnitOfWork lavoro(db);
    records::CacheCodici codici;
    for (pugi::xml_node a : doc.child("aziende").children("azienda"))
        if (QString errore = CaricaAzienda(a, db, codici, giornale); !errore.isEmpty())
            return errore;
    return lavoro.Commit() ? QString() : lavoro.Errore();
}

} // namespace vorkan::test
