#include "records/company/stampeopzioni.h"

#include "core/base/conversioni_sicure.h"
#include "core/db/database.h"
#include "core/db/myrecordlist.h"

#include <pugixml.hpp>

#include <sstream>

namespace vorkan::records {

using core::ComandoSql;

namespace {

const char *const kNuovoDocumento = R"(<?xml version="1.0" encoding="iso-8859-1"?><stampa></stampa>)";

const std::array<const char16_t *, 5> kChiaviBase = {u"logo", u"firma", u"comune_emissione_dottore",
                                                     u"risparmio_inchiostro_no_grassetto", u"salva_documento"};

// An element holding exactly one text node: the only kind a key is read from or written to.
bool ElementoSemplice(const pugi::xml_node &n)
{
    if (n.type() != pugi::node_element)
        return false;
    const pugi::xml_node figlio = n.first_child();
    return figlio && !figlio.next_sibling() && (figlio.type() == pugi::node_pcdata || figlio.type() == pugi::node_cdata);
}

pugi::xml_node CercaChiave(pugi::xml_document &doc, const QByteArray &chiave)
{
    for (pugi::xml_node n : doc.document_element().children())
        if (ElementoSemplice(n) && chiave == n.name())
            return n;
    return {};
}

ComandoSql SelezionaSet(const QString &nome)
{
    ComandoSql select(u"SELECT * FROM STAMPE_OPZIONI WHERE NOME = "_qs);
    select.Parametro(nome);
    return select;
}

} // namespace

TR_Stampe_Opzioni::TR_Stampe_Opzioni(core::Database *db)
    : m_db(db), m_documento(std::make_unique<pugi::xml_document>())
{
}

TR_Stampe_Opzioni::~TR_Stampe_Opzioni() = default;

bool TR_Stampe_Opzioni::DocumentoVuoto() const { return !m_documento->first_child(); }

void TR_Stampe_Opzioni::CaricaDocumento(const QString &testo)
{
    const QByteArray utf8 = testo.toUtf8();
    // The stored text is Unicode whatever its declaration says.
    (void)m_documento->load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default | pugi::parse_declaration,
                                   pugi::encoding_utf8);
}

QString TR_Stampe_Opzioni::TestoDocumento() const
{
    std::ostringstream out;
    m_documento->save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

QString TR_Stampe_Opzioni::LeggiValore(const QString &chiave)
{
    if (DocumentoVuoto())
        return {};
    CaricaDocumento(m_opzioni);
    const pugi::xml_node n = CercaChiave(*m_documento, chiave.toUtf8());
    return n ? QString::fromUtf8(n.first_child().value()) : QString();
}

void TR_Stampe_Opzioni::ScriviValore(const QString &chiave, const QString &valore)
{
    if (DocumentoVuoto())
        CaricaDocumento(QString::fromUtf8(kNuovoDocumento));
    const QByteArray nome = chiave.toUtf8();
    pugi::xml_node n = CercaChiave(*m_documento, nome);
    if (!n) {
        pugi::xml_node radice = m_documento->document_element();
        if (!radice)
            return;
        n = radice.append_child(nome.constData());
        n.append_child(pugi::node_pcdata);
    }
    (void)n.first_child().set_value(valore.toUtf8().constData());
}

void TR_Stampe_Opzioni::AggiungiVuoto(const QString &chiave)
{
    pugi::xml_node radice = m_documento->document_element();
    if (radice)
        (void)radice.append_child(chiave.toUtf8().constData());
}

void TR_Stampe_Opzioni::LeggiOpzioni()
{
    bool *const flag[] = {&m_logo, &m_firma, &m_comuneEmissioneDottore, &m_risparmioInchiostro, &m_salvaDocumento};
    if (m_opzioni.isEmpty()) {
        CaricaDocumento(QString::fromUtf8(kNuovoDocumento));
        for (const char16_t *c : kChiaviBase)
            AggiungiVuoto(QString::fromUtf16(c));
        return;
    }
    CaricaDocumento(m_opzioni);
    for (size_t i = 0; i < kChiaviBase.size(); ++i)
        *flag[i] = LeggiValore(QString::fromUtf16(kChiaviBase[i])) == u"S"_qs;
}

void TR_Stampe_Opzioni::ScriviOpzioni()
{
    const bool flag[] = {m_logo, m_firma, m_comuneEmissioneDottore, m_risparmioInchiostro, m_salvaDocumento};
    for (size_t i = 0; i < kChiaviBase.size(); ++i)
        ScriviValore(QString::fromUtf16(kChiaviBase[i]), flag[i] ? u"S"_qs : u"N"_qs);
    m_opzioni = TestoDocumento();
}

bool TR_Stampe_Opzioni::Carica()
{
    bool trovato = false;
    try {
        const auto rs = core::DatabaseOPredefinito(m_db)->Seleziona(SelezionaSet(m_nome));
        if (rs.ContaRighe() == 1) {
            const core::Riga riga(&rs, 0);
            m_nome = riga.Testo(u"NOME"_qs);
            m_opzioni = riga.Testo(u"OPZIONI"_qs);
            trovato = true;
        }
    } catch (const core::fb::Error &) {
        // As for a missing row: the values keep their defaults.
    }
    LeggiOpzioni();
    return trovato;
}

bool TR_Stampe_Opzioni::Salva()
{
    ScriviOpzioni();
    core::TMyRecordList lista(m_db);
    const bool esiste = lista.RicercaGenerica(SelezionaSet(m_nome), true);
    const ComandoSql scrittura =
        esiste ? ComandoSql::ConParametri(u"UPDATE STAMPE_OPZIONI SET OPZIONI = ? WHERE NOME = ?"_qs, {m_opzioni, m_nome})
               : ComandoSql::ConParametri(u"INSERT INTO STAMPE_OPZIONI (NOME, OPZIONI) VALUES (?, ?)"_qs, {m_nome, m_opzioni});
    return lista.EseguiSQL(scrittura);
}

const std::array<const char16_t *, TR_Tabsheet_Visita_Medica::NumeroSezioni> TR_Tabsheet_Visita_Medica::Chiavi = {
    u"dati_generali_visita_medica", u"rischi_protezioni", u"anamnesi_personale", u"sostanze_stupefacenti",
    u"esame_obiettivo", u"vaccinazioni", u"malattie_professionali", u"anamnesi_lavorativa", u"infortuni_traumi",
    u"anamnesi_patologica_familiare", u"programma_sorveglianza_sanitaria", u"anamnesi_familiare",
    u"diagnosi_principale",
};

TR_Tabsheet_Visita_Medica::TR_Tabsheet_Visita_Medica(core::Database *db) : TR_Stampe_Opzioni(db)
{
    SetNome(u"TABSHEET VISITA MEDICA"_qs);
}

void TR_Tabsheet_Visita_Medica::LeggiOpzioni()
{
    TR_Stampe_Opzioni::LeggiOpzioni();
    if (GetOpzioni().isEmpty()) {
        // A set never stored starts from the form's own order and is stored at once.
        for (int i = 0; i < NumeroSezioni; ++i)
            m_posizioni[size_t(i)] = i + 1;
        (void)Salva();
        return;
    }
    for (int i = 0; i < NumeroSezioni; ++i)
        m_posizioni[size_t(i)] = core::ConvertiStringaIntero(LeggiValore(QString::fromUtf16(Chiavi[size_t(i)])));
}

void TR_Tabsheet_Visita_Medica::ScriviOpzioni()
{
    for (int i = 0; i < NumeroSezioni; ++i)
        ScriviValore(QString::fromUtf16(Chiavi[size_t(i)]), QString::number(m_posizioni[size_t(i)]));
    TR_Stampe_Opzioni::ScriviOpzioni();
}

TR_Tabsheet_Visita_Medica_Periodica::TR_Tabsheet_Visita_Medica_Periodica(core::Database *db)
    : TR_Tabsheet_Visita_Medica(db)
{
    SetNome(u"TABSHEET VISITA MEDICA PERIODICA"_qs);
}

} // namespace vorkan::records
