/*
 * Maps a workplace inspection to its table row and to its XML element, and loads, saves and
 * deletes a company's inspections as a list. The column table drives both the SQL and the row
 * reading, while the XML code and the import comparison name the fields one by one. The key lines,
 * taken from the stored row on loading, decide which row an update or delete hits, so the fields
 * may change freely in between. Sites travel by name in the XML and by code in the record, so
 * reading and writing an element each look the site up in the database. Failures are kept as the
 * last error of the record or list.
 */
#include "records/company/sopralluogo.h"

#include "core/base/date.h"
#include "core/services/routine.h"
#include "records/company/campi.h"
#include "records/company/registro.h"
#include "records/company/scritturaxml.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Azi_Sopralluogo> &TR_Azi_Sopralluogo::Colonne()
{
    using T = TabellaColonne<TR_Azi_Sopralluogo>;
    // Built on the first call and shared by all records afterwards. The three columns marked as
    // keys are the same ones whose stored values LeggiRiga keeps.
    static const T colonne = {
        T::Intero("COD_AZI", &TR_Azi_Sopralluogo::m_COD_AZI).Chiave(),
        T::Data("DAT_SOP", &TR_Azi_Sopralluogo::m_DAT_SOP).Chiave(),
        T::Intero("COD_STA", &TR_Azi_Sopralluogo::m_COD_STA).Chiave(),
        T::Testo("LUOGO", &TR_Azi_Sopralluogo::m_LUOGO, 255),
        T::Testo("NOT_SOP", &TR_Azi_Sopralluogo::m_NOT_SOP),
        T::Flag("FATTURA", &TR_Azi_Sopralluogo::m_FATTURA),
        T::Testo("NUM_FAT", &TR_Azi_Sopralluogo::m_NUM_FAT, 10),
        T::Intero("ANN_FAT", &TR_Azi_Sopralluogo::m_ANN_FAT),
        T::Importo("PRZ_SOP", &TR_Azi_Sopralluogo::m_PRZ_SOP),
        T::Intero("IVA_SOP", &TR_Azi_Sopralluogo::m_IVA_SOP),
        T::Data("DAT_SCA", &TR_Azi_Sopralluogo::m_DAT_SCA),
    };
    return colonne;
}

TR_Azi_Sopralluogo::TR_Azi_Sopralluogo(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Azi_Sopralluogo::~TR_Azi_Sopralluogo() = default;

TR_Azi_Stabilimento *TR_Azi_Sopralluogo::GetStabilimento()
{
    // Dropped before the lookup, so a failed call leaves no site from an earlier one behind. A
    // pointer handed out by a previous call is invalid from here on.
    m_stabilimento.reset();
    TFiltroAziendaStabilimento filtro;
    filtro.SetCOD_STA(m_COD_STA);
    TRL_Azi_Stabilimento lista(DatabaseDi(*this));
    // Code 0 means no site and is tested first, so no query runs for it.
    if (m_COD_STA == 0 || !lista.Carica(filtro, true)) {
        CaricamentoFallito(lista, "site of an inspection", this);
        return nullptr;
    }
    // The list and its elements end with this method, so the record keeps a copy of its own for
    // the caller to point at.
    m_stabilimento = std::make_unique<TR_Azi_Stabilimento>(tstrInsert, DatabaseDi(*this));
    m_stabilimento->CreaCopia(*lista.Elemento(0));
    return m_stabilimento.get();
}

bool TR_Azi_Sopralluogo::ScriviXML(pugi::xml_node e)
{
    // Cleared so that the test after the lookup sees only an error of this call.
    SetUltimoErrore({});
    const TR_Azi_Stabilimento *stabilimento = GetStabilimento();
    // A null site alone does not stop the export: without an error it just means that no single
    // site was found, and the name goes out empty. The test stands before the first child is
    // added, so a failed read leaves the element untouched.
    if (!GetUltimoErrore().isEmpty())
        return false;
    FiglioXML(e, "datSop", DataXML(m_DAT_SOP));
    FiglioXML(e, "stabilimento", stabilimento ? stabilimento->GetDES_STA() : QString());
    FiglioXML(e, "luogo", m_LUOGO);
    FiglioXML(e, "notSop", m_NOT_SOP);
    FiglioFlagXML(e, "fatturabile", m_FATTURA);
    FiglioXML(e, "numeroFattura", m_NUM_FAT);
    FiglioXML(e, "annoFattura", m_ANN_FAT);
    FiglioXML(e, "prezzo", DecimaleXML(m_PRZ_SOP.ToDouble()));
    FiglioXML(e, "iva", m_IVA_SOP);
    FiglioXML(e, "datScadenza", DataXML(m_DAT_SCA));
    return true;
}

std::unique_ptr<TR_Azi_Sopralluogo> TR_Azi_Sopralluogo::LeggiXML(const pugi::xml_node &e, int codiceAzienda,
                                                                 Database *db)
{
    auto s = std::make_unique<TR_Azi_Sopralluogo>(tstrInsert, db);
    // The company comes from the caller; the element's own children do not name it. It must be
    // known before the site is looked up, because site names are searched within one company.
    s->m_COD_AZI = codiceAzienda;
    s->m_DAT_SOP = DataFiglioXML(e, "datSop");
    s->m_COD_STA = CodiceStabilimento(codiceAzienda, TestoFiglioXML(e, "stabilimento"), db, s.get());
    s->m_LUOGO = Taglia(&TR_Azi_Sopralluogo::m_LUOGO, TestoFiglioXML(e, "luogo"));
    s->m_NOT_SOP = TestoFiglioXML(e, "notSop");
    // Exactly a capital S counts as true; a missing element, "N" or "s" gives false.
    s->m_FATTURA = TestoFiglioXML(e, "fatturabile") == u"S"_qs;
    s->m_NUM_FAT = Taglia(&TR_Azi_Sopralluogo::m_NUM_FAT, TestoFiglioXML(e, "numeroFattura"));
    s->m_ANN_FAT = InteroFiglioXML(e, "annoFattura");
    QString errore;
    LeggiNumeroFiglioXML(e, "prezzo", s->m_PRZ_SOP, errore);
    // Set only when there is an error, so that a good price does not wipe out the one the site
    // lookup may have left. When both fail, the price error is the one that remains.
    if (!errore.isEmpty())
        s->SetUltimoErrore(errore);
    s->m_IVA_SOP = InteroFiglioXML(e, "iva");
    s->m_DAT_SCA = DataFiglioXML(e, "datScadenza");
    return s;
}

// Brings the stored record m up to date with the imported i, field by field. If only the place and
// the price differ, both are copied, righe gets the place line and then the price line, and the
// result is 2. The company code is not compared.
int TR_Azi_Sopralluogo::ConfrontaImportazione(TR_Azi_Sopralluogo &m, const TR_Azi_Sopralluogo &i, QStringList *righe)
{
    bool cambiato = false;
    // Takes the field as a member pointer and the equality test as an argument, so one body serves
    // dates, numbers, flags and texts. The stored value is always the first argument of the test,
    // which stesseNote relies on.
    auto confronta = [&](auto TR_Azi_Sopralluogo::*campo, const char *riga, auto uguali) {
        if (uguali(m.*campo, i.*campo))
            return;
        m.*campo = i.*campo;
        cambiato = true;
        if (righe)
            righe->append(QString::fromUtf8(riga));
    };
    const auto stessi = [](const auto &a, const auto &b) { return a == b; };
    // Line ends are converted on the stored side only, so a stored "a", CR LF, "b" equals an
    // incoming "a", LF, "b" and the notes are not reported as changed.
    const auto stesseNote = [](const QString &a, const QString &b) { return ConvertiFineRiga(a) == b; };
    // No date and the zero date are the same day.
    confronta(&TR_Azi_Sopralluogo::m_DAT_SOP, "Sopralluogo - Data sopralluogo modificata", StessaData);
    confronta(&TR_Azi_Sopralluogo::m_COD_STA, "Sopralluogo - Stabilimento modificato", stessi);
    confronta(&TR_Azi_Sopralluogo::m_NOT_SOP, "Sopralluogo - Note modificate", stesseNote);
    confronta(&TR_Azi_Sopralluogo::m_LUOGO, "Sopralluogo - Luogo modificato", stessi);
    confronta(&TR_Azi_Sopralluogo::m_ANN_FAT, "Sopralluogo - Anno fattura modificato", stessi);
    confronta(&TR_Azi_Sopralluogo::m_FATTURA, "Sopralluogo - Fatturabile modificato", stessi);
    confronta(&TR_Azi_Sopralluogo::m_NUM_FAT, "Sopralluogo - Numero fattura modificato", stessi);
    confronta(&TR_Azi_Sopralluogo::m_PRZ_SOP, "Sopralluogo - Prezzo modificato", stessi);
    confronta(&TR_Azi_Sopralluogo::m_IVA_SOP, "Sopralluogo - IVA modificata", stessi);
    confronta(&TR_Azi_Sopralluogo::m_DAT_SCA, "Sopralluogo - Data scadenza modificata", StessaData);
    return cambiato ? 2 : 1;
}

ComandoSql TR_Azi_Sopralluogo::GeneraUpdate()
{
    // Must come before the loop, which reads the values gathered here.
    RiempiValori(false);
    ComandoSql c;
    c.Testo(u"UPDATE "_qs + GetTabella() + u" SET "_qs);
    bool primo = true;
    for (const Campo &v : GetValori()) {
        // The comma goes before each value except the first, giving a list such as LUOGO=...,
        // NUM_FAT=... with the values passed as parameters.
        if (!primo)
            c.Testo(u","_qs);
        primo = false;
        c.Testo(v.nome + u'=').Parametro(v.valore);
    }
    // In SQL a comparison with NULL is not true, so a plain equality would miss a row stored
    // without a site. The condition uses the key lines and not the current fields, so a changed
    // day or site still finds the old row.
    c.Testo(u" WHERE "_qs).Accoda(CondizioneChiaveConNulli(GetChiavi()));
    return c;
}

ComandoSql TR_Azi_Sopralluogo::GeneraDelete()
{
    ComandoSql c;
    c.Testo(u"DELETE FROM "_qs + GetTabella() + u" WHERE "_qs).Accoda(CondizioneChiaveConNulli(GetChiavi()));
    return c;
}

void TR_Azi_Sopralluogo::LeggiRiga(const Riga &r)
{
    // Fills the fields first. COD_STA lands in an int, which cannot tell NULL from 0, hence the
    // key lines are then taken from the row itself.
    RecordConColonne::LeggiRiga(r);
    // The stored values as they are (a NULL site too), so that update and delete find the row.
    for (const QString &chiave : {u"COD_AZI"_qs, u"DAT_SOP"_qs, u"COD_STA"_qs})
        ImpostaChiave(chiave, r.Campo(chiave));
}

bool TRL_Azi_Sopralluogo::Carica(const TFiltroAziendaSopralluogo &filtro, bool unico)
{
    SetUltimoErrore({});
    // With the newest day first, element 0 is the company's latest inspection when the filter
    // names one company.
    return CaricaRecord<TR_Azi_Sopralluogo>(
        GeneraSelect(QString::fromUtf16(TR_Azi_Sopralluogo::Tabella), CondizioneFiltro(filtro), u"DAT_SOP DESC"_qs),
        unico);
}

bool TRL_Azi_Sopralluogo::CaricaPerAzienda(const TFiltroAzienda &filtro, bool unico)
{
    TFiltroAziendaSopralluogo perAzienda;
    // Only the company is set, so day and site do not restrict the result. Code 0 does not
    // restrict it either and loads the inspections of every company.
    perAzienda.SetCOD_AZI(filtro.GetCodice());
    return Carica(perAzienda, unico);
}

bool TRL_Azi_Sopralluogo::EliminaPerAzienda(const TFiltroAzienda &filtro)
{
    // Without a company the load would give every company's inspections.
    if (filtro.GetCodice() == 0) {
        // Emptied so that the caller does not take rows of an earlier load for the result.
        Svuota();
        return false;
    }
    // The load fills this same list and the delete then walks it, so the object serves as working
    // space. If the load gives false, nothing is deleted.
    return CaricaPerAzienda(filtro, false) && EliminaRighe(*this);
}

bool TRL_Azi_Sopralluogo::SalvaPerAzienda(int codiceAzienda)
{
    return SalvaRigheAzienda(*this, QString::fromUtf16(TR_Azi_Sopralluogo::Tabella), codiceAzienda,
                             u"Sopralluoghi: azienda non indicata, sopralluoghi non salvati."_qs);
}

TR_Azi_Sopralluogo *TRL_Azi_Sopralluogo::Cerca(const TFiltroAziendaSopralluogo &filtro) const
{
    // Searches the loaded rows without touching the database. All three key fields must match, and
    // a filter field left unset is compared like any other instead of being skipped. The pointer
    // returned belongs to the list.
    for (int i = 0; i < Conta(); ++i) {
        TR_Azi_Sopralluogo *s = Elemento(i);
        if (s->GetCOD_AZI() == filtro.GetCOD_AZI() && s->GetDAT_SOP() == filtro.GetDAT_SOP()
            && s->GetCOD_STA() == filtro.GetCOD_STA())
            return s;
    }
    return nullptr;
}

} // namespace vorkan::records
