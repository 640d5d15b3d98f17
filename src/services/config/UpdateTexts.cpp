/*
 * Looks up the prompt's three texts in a table that is built on the first call and kept for the
 * process.
 */
#include "services/config/UpdateTexts.h"

#include <map>

UpdateTexts UpdateTextsFor(const std::string& language) {
  // Each entry gives title, update and later in the order of the struct's fields. Indonesian
  // stands twice because "in" is the older code for "id".
  static const std::map<std::string, UpdateTexts> kTexts = {
      {"zh", {"是否更新到最新版本？", "马上更新", "下次再说"}},
      {"fr", {"Mise à jour vers la nouvelle version?", "Maintenant", "La prochaine fois"}},
      {"de", {"Update auf neueste Version?", "Jetzt sofort", "Nächstes Mal"}},
      {"id", {"Update ke versi terbaru?", "Sekarang", "Lain kali"}},
      {"in", {"Update ke versi terbaru?", "Sekarang", "Lain kali"}},
      {"it", {"Aggiornamento alla versione più recente?", "Proprio adesso", "La prossima volta"}},
      {"ja", {"最新のバージョンに更新しますか？", "たった今", "次回"}},
      {"ko", {"최신 버전으로 업데이트 하시겠습니까?", "지금", "다음 번에"}},
      {"pt", {"Atualizar para a versão mais recente?", "Agora mesmo", "Próxima vez"}},
      {"ru", {"Обновление до последней версии?", "Прямо сейчас", "В следующий раз"}},
      {"es", {"¿Actualizar a la versión más reciente?", "Ahora mismo", "La próxima vez"}},
      {"tr", {"En yeni sürüme güncelleme", "Şimdi", "Bir dahaki sefer"}},
  };
  // The match is exact: "pt" is found, but "pt-BR" or "PT" would get the English texts, as "en"
  // itself does.
  auto it = kTexts.find(language);
  return it != kTexts.end() ? it->second : UpdateTexts{"Update to newest version ?", "Right now", "Next time"};
}
