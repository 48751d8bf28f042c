/*
 * Supplies the picture menu's fixed rows and draws their images on demand. ImmagineMenuVisita gets
 * a code's initials from SiglaMenuVisita, then looks in QPixmapCache, which the whole program
 * shares, and paints the ring only on a miss.
 */
#include "forms/visit/menuimmaginivisita.h"

#include <QPainter>
#include <QPixmapCache>

namespace vorkan::forms {

// A row's place must equal its codice, since SiglaMenuVisita indexes the table by code. The length
// also fixes where kSigleAltreVoci starts: a twelfth row would move AF from code 11 to 12.
const std::array<VoceMenuImmagini, 11> kVociMenuImmagini = {{
    {u"I_VM_DatiGen", u"L_VM_DatiGen", u"Dati generali", 0, u"DG"},
    {u"I_VM_Rischi", u"L_VM_Rischi", u"Rischi", 1, u"RP"},
    {u"I_VM_AnaLav", u"L_VM_AnaLav", u"Anamnesi lavorativa", 2, u"AL"},
    {u"I_VM_AnamnesiPersonale", u"L_VM_AnamnesiPersonale", u"Anamnesi personale", 3, u"AP"},
    {u"I_VM_SostStup", u"L_VM_SostStup", u"Sost. stupefacenti", 4, u"SS"},
    {u"I_VM_Vaccinazioni", u"L_VM_Vaccinazioni", u"Vaccinazioni", 5, u"VA"},
    {u"I_VM_AnaPatFam", u"L_VM_AnaPatFam", u"Anam. pat. e fam.", 6, u"PF"},
    {u"I_VM_InfTra", u"L_VM_InfTra", u"Infortuni traumi", 7, u"IT"},
    {u"I_VM_MalPro", u"L_VM_MalPro", u"Malattie prof.", 8, u"MP"},
    {u"I_VM_ProSorSan", u"L_VM_ProSorSan", u"Prog. sorv. sanitaria", 9, u"PS"},
    {u"I_VM_EsaObi", u"L_VM_EsaObi", u"Esame obiettivo", 10, u"EO"},
}};

QColor ColoreEtichettaMenuImmagini(bool scelta)
{
    // The sky blue of the older menus.
    return scelta ? QColor(0xA6, 0xCA, 0xF0) : QColor(Qt::white);
}

namespace {

// The side menu's sub-pages that have no pair in the picture menu, from code 11 on.
constexpr std::array<const char16_t *, 3> kSigleAltreVoci = {u"AF", u"DP", u"AD"};

const char16_t *SiglaMenuVisita(int codice)
{
    if (codice >= 0 && codice < int(kVociMenuImmagini.size()))
        return kVociMenuImmagini[size_t(codice)].sigla;
    // Code 12 gives 1 here, the entry DP; 14 gives 3, past the end, and a negative code stays
    // negative, so both end in null.
    const int altra = codice - int(kVociMenuImmagini.size());
    if (altra >= 0 && altra < int(kSigleAltreVoci.size()))
        return kSigleAltreVoci[size_t(altra)];
    return nullptr;
}

} // namespace

QPixmap ImmagineMenuVisita(int indice, bool blu)
{
    const char16_t *sigla = SiglaMenuVisita(indice);
    if (!sigla)
        return {};
    // A ring with the sub-page's initials: the menu sits on a dark panel.
    const QString chiave = u"vorkan_menu_visita_%1_%2"_qs.arg(indice).arg(int(blu));
    QPixmap immagine;
    if (QPixmapCache::find(chiave, &immagine))
        return immagine;
    immagine = QPixmap(32, 32);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colore = blu ? QColor(0x1E, 0x90, 0xFF) : QColor(Qt::white);
    p.setPen(QPen(colore, 2));
    // The 2 wide pen is centred on the outline, so the ring covers 1 to 31 and the 32 pixel edge
    // does not cut it.
    p.drawEllipse(QRectF(2, 2, 28, 28));
    QFont carattere = p.font();
    carattere.setPixelSize(11);
    carattere.setBold(true);
    p.setFont(carattere);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::fromUtf16(sigla));
    // The painter is still in scope, so it has to release the pixmap before the cache takes its
    // copy.
    p.end();
    QPixmapCache::insert(chiave, immagine);
    return immagine;
}

} // namespace vorkan::forms
