#pragma once

// What the questionnaire records of a visit share: one row per visit, keyed by the visit
// (COD_VIS) and the company (COD_AZI), whose texts are refused, not cut, when longer than
// their column; the XML children of the module's element read back strictly (an element
// that is not plain text, a number outside its field, a text too long stop the read) and
// the import merge over the column table.

#include "core/db/colonne.h"
#include "core/db/fbclient.h"
#include "core/filters/filtri_visita.h"
#include "records/company/colonnexml.h"
#include "records/exams/esamevisita.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The XML helpers below take the node as a template argument: the questionnaires' *xml.cpp
// files include <pugixml.hpp>, no record header does.
namespace pugi {
class xml_node;
}

namespace vorkan::records {

// The refusal of a text longer than its column, naming the table and the column.
QString ErroreLarghezza(const QString &tabella, const core::DefinizioneColonna &colonna, int lunghezza);

// The first text of the record's columns longer than its width, as ErroreLarghezza
// words it; none when every text fits.
template<class R> std::optional<QString> TestoTroppoLungo(const R &record, const core::TabellaColonne<R> &tabella)
{
    for (const auto &c : tabella.Colonne()) {
        if (c.def.larghezza <= 0 || (c.def.tipo != core::TipoColonna::Testo && c.def.tipo != core::TipoColonna::Memo))
            continue;
        const int lunghezza = int(tabella.ValoreDi(record, c).toString().size());
        if (lunghezza > c.def.larghezza)
            return ErroreLarghezza(record.GetTabella(), c.def, lunghezza);
    }
    return std::nullopt;
}

// Base of the questionnaire records (R, over the column table R::Colonne() and the table
// R::Tabella).
template<class R> class TR_Questionario : public TR_EsameVisita<R>
{
public:
    // The columns in table order; a record to delete writes no COD_VIS line (its delete
    // goes by the key lines). A text longer than its column refuses the statement: the
    // save then fails with the reason as last error, nothing reaches the database and the
    // record keeps its state.
    void RiempiValori(bool mantieniChiave) override
    {
        if (const std::optional<QString> errore = TestoTroppoLungo(static_cast<const R &>(*this), R::Colonne()))
            throw core::fb::Error(*errore);
        this->PulisciValori();
        this->ScriviColonne(mantieniChiave);
        if (this->GetStato() == core::tstrDelete)
            RimuoviValore(u"COD_VIS"_qs);
    }

    // The columns of a record of the same class; the key lines stay those of this record
    // (a new one's are 0), so that the copy is saved as the new visit's row.
    void CreaCopia(const core::TMyRecord &sorgente) override
    {
        if (dynamic_cast<const R *>(&sorgente))
            core::RecordConColonne<R>::CreaCopia(sorgente);
    }

protected:
    // nullptr is the data module's database. The key lines start at 0.
    TR_Questionario(core::TStatoRecord stato, core::Database *db)
        : TR_EsameVisita<R>(stato, db)
    {
        this->ImpostaChiave(u"COD_VIS"_qs, core::Valore(0));
        this->ImpostaChiave(u"COD_AZI"_qs, core::Valore(0));
    }

private:
    void RimuoviValore(const QString &nome)
    {
        auto valori = this->GetValori();
        this->PulisciValori();
        for (const auto &v : valori)
            if (v.nome != nome)
                this->AggiungiValore(v.nome, v.valore);
    }
};

// How a module's XML is read.
struct LetturaXmlQuestionario {
    // The module's element, named in the errors ("visDisNas").
    const char *modulo = "";
    // Integers: false, a text that is not an integer reads as 0; true, it stops the read.
    bool interiRigorosi = false;
    // The widest integer a field holds: 16 bits for SMALLINT columns, 32 for INTEGER.
    int bitInteri = 16;
    // The columns held in one unsigned byte (0 to 255); none when null.
    bool (*colonnaByte)(const QString &nome) = nullptr;
    // The INTEGER columns (32 bits) of a module whose other integers are SMALLINT; none
    // when null.
    bool (*colonnaIntera)(const QString &nome) = nullptr;
};

// The text of an element's child, which must hold plain text: none (a missing child or
// an empty one reads as the empty text) or one text node. Anything else (child elements,
// several text or comment nodes) fails, with the reason in `errore`.
[[nodiscard]] bool TestoSemplice(const pugi::xml_node &nodo, const char *nome, QString &testo, QString &errore);

// The value of a column of that kind from a child's text: three-state and letter codes
// through the column's converter (unknown texts 0), flags on for "S" only, integers as
// `lettura` says, texts as they are but refused when longer than the column. False,
// with the reason naming the module and the element, when the read must stop.
[[nodiscard]] bool ValoreXmlQuestionario(const QString &tabella, const core::DefinizioneColonna &colonna,
                                         const QString &testo, const LetturaXmlQuestionario &lettura,
                                         core::Valore &valore, QString &errore);

// The record's values as children of the module's element, one per column that names a
// child (.Xml), in the order of `tabella` (the column table, or a table of the XML
// order): texts and codes as stored, integers in decimal, flags "S"/"N".
template<class R, class Nodo>
void ScriviXmlQuestionario(Nodo nodo, const R &record, const core::TabellaColonne<R> &tabella)
{
    for (const auto &c : tabella.Colonne())
        if (c.def.xml)
            FiglioColonnaXML(nodo, c.def, tabella.ValoreDi(record, c));
}

// A new record (state insert) of the company and visit from the children of the module's
// element, in the order of `tabella`, each looked up by name (the first of that name; a
// missing one reads as empty). Nothing, with the reason in `errore`, when a child cannot
// be read (see TestoSemplice and ValoreXmlQuestionario): an import writes nothing of it.
template<class R, class Nodo>
std::unique_ptr<R> LeggiXmlQuestionario(const Nodo &nodo, int codiceAzienda, int codiceVisita,
                                        core::Database *db, const core::TabellaColonne<R> &tabella,
                                        const LetturaXmlQuestionario &lettura, QString &errore)
{
    auto r = std::make_unique<R>(core::tstrInsert, db);
    r->SetCOD_AZI(codiceAzienda);
    r->SetCOD_VIS(codiceVisita);
    for (const auto &c : tabella.Colonne()) {
        if (!c.def.xml)
            continue;
        QString testo;
        core::Valore valore;
        if (!TestoSemplice(nodo, c.def.xml, testo, errore)) {
            errore = QString::fromLatin1(lettura.modulo) + u" - "_qs + errore;
            return nullptr;
        }
        if (!ValoreXmlQuestionario(r->GetTabella(), c.def, testo, lettura, valore, errore))
            return nullptr;
        tabella.Leggi(*r, c, valore, nullptr);
    }
    return r;
}

} // namespace vorkan::records
