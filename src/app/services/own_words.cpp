/*
 * Holds the texts that the client brings along in English and Spanish, and finds them by id and
 * language. LocaleManager turns to Find when the server's table gives it no text, which also
 * covers the time before that table is loaded. The lookup reads only constants, so it needs no
 * setup and can be called at any time. Line breaks stay in their two-character written form here,
 * and LocaleManager converts them.
 */
#include "app/services/own_words.h"

#include <array>

namespace orbit::OwnWords {
namespace {

// As the shipped text table has them, a line break written "\n".
constexpr auto kClientTexts = std::to_array<Words>({
    {"MSG_NOT_DONE", "That could not be done.\\nPlease try again later.",
     "No se ha podido hacer.\\nInténtalo de nuevo más tarde."},
    {"MSG_NO_STORAGE",
     "There is no storage space left on this device to keep your progress.\\nFree some space to keep it.",
     "No queda espacio en este dispositivo para guardar tu progreso.\\nLibera espacio para guardarlo."},
    {"TITLE_LOADING", "Loading...", "Cargando..."},
    {"TITLE_SIGN_IN", "Sign in with {0}", "Entrar con {0}"},
    {"UI_BT_MINION_SELECT", "Select", "Elegir"},
    {"UI_BT_MINION_FEED", "Feed", "Dar"},
    {"UI_BT_MINION_USE", "Use", "Usar"},
    {"UI_DESC_MINION_MEAL", "Free meal", "Comida gratis"},
    {"UI_DESC_MINION_SNACK", "Snack", "Galleta"},
    {"UI_DESC_MINION_POTION", "Potion", "Poción"},
    {"UI_DESC_MORE_PLANETS", "New planets coming soon!", "¡Pronto habrá más planetas!"},
    {"UI_DESC_NO_SPIN_GIFTS", "No spins are waiting for you.", "No te espera ningún giro."},
    {"UI_DESC_NO_SPIN_TAKERS", "Nobody is left to send a spin to today.", "Hoy no queda nadie a quien enviar un giro."},
    {"UI_DESC_CARD_GIFTS", "Cards from your friends", "Cartas de tus amigos"},
    {"UI_DESC_NO_CARD_GIFTS", "No cards are waiting for you.", "No te espera ninguna carta."},
    {"UI_DESC_SHOP_EMPTY", "Nothing is on sale right now.", "Ahora no hay nada a la venta."},
    // The name of a picture.
    {"UI_IMG_CARD_NEW", "img_new_en", "img_new_es"},
});

// Words for the boxes about a lost connection, quitting, an update and a blocked account, which
// may have to open before the server's table is there. Each row gives the id, the English text and
// the Spanish one.
constexpr auto kBoxTexts = std::to_array<Words>({
    {"UI_MSG_14004", "The connection was lost.\\nPlease check your network and try again.",
     "Se ha perdido la conexión.\\nComprueba tu red e inténtalo de nuevo."},
    {"UI_BT_13008", "OK", "Aceptar"},
    {"UI_BT_13007", "OK", "Aceptar"},
    {"UI_MSG_14032", "Do you want to quit the game?", "¿Quieres salir del juego?"},
    {"UI_BT_13048", "Yes", "Sí"},
    {"UI_BT_13049", "No", "No"},
    {"UI_TITLE_11102", "Update Available", "Actualización disponible"},
    {"UI_MSG_14006", "A new version is ready.\\nPlease update to keep playing.",
     "Hay una versión nueva.\\nActualiza para seguir jugando."},
    {"UI_BT_13010", "Update", "Actualizar"},
    {"UI_MSG_14005", "This account has been blocked.\\nPlease contact support.",
     "Esta cuenta está bloqueada.\\nPonte en contacto con el soporte."},
    {"UI_BT_13009", "Support", "Soporte"},
});

}  // namespace

// The locale pictures are gathered from this table alone, so a picture's name placed among the box
// texts would not be preloaded.
std::span<const Words> ClientTexts() { return kClientTexts; }

std::span<const Words> BoxTexts() { return kBoxTexts; }

std::string_view Find(std::string_view id, std::string_view language) {
  // The client's table is searched first, so its row would win if an id stood in both.
  for (const std::span<const Words> table : {ClientTexts(), BoxTexts()}) {
    for (const Words& words : table) {
      // For "TITLE_LOADING", "ES" gives "Cargando..." and any other code, such as "US", gives
      // "Loading...".
      if (words.Id == id) return language == "ES" ? words.Spanish : words.English;
    }
  }
  // An empty result means that neither table has the id, and LocaleManager's Has relies on that.
  return {};
}

}  // namespace orbit::OwnWords
