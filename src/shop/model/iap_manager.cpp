/*
 * Puts a readiness flag in front of the platform's store, and turns the store's failures into
 * logs, empty results or exceptions. Until Initialize has succeeded, no product is found and no
 * purchase is unfinished.
 */
#include "shop/model/iap_manager.h"

#include "engine/core/log.h"
#include "platform/platform.h"

namespace orbit {

Task<> IAPManager::Initialize(std::vector<std::string> productIds) {
  // Lowered first, so that the store counts as closed during a repeated start and after a failed
  // one.
  m_IsInitialized = false;
  try {
    co_await Platform::Store().Initialize("GooglePlay", std::move(productIds));
    m_IsInitialized = true;
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("The store cannot start: {}", failure.what()));
  }
}

StoreProduct IAPManager::GetProduct(const std::string& productId) const {
  const auto product = m_IsInitialized ? Platform::Store().FindProduct(productId) : std::nullopt;
  if (!product) throw std::runtime_error("Product is null: " + productId);
  return *product;
}

Task<StorePurchase> IAPManager::Purchase(std::string productId) {
  // Checked outside the try, so that this exception is not caught below and logged a second time.
  if (!m_IsInitialized || !Platform::Store().FindProduct(productId)) {
    Log::Error(fmt::format("Purchase Failed: {}", productId));
    throw PurchaseException("The store does not sell " + productId);
  }
  try {
    co_return co_await Platform::Store().Purchase(productId);
  } catch (const ServiceError& refusal) {
    // A refusal keeps its message but is not logged, unlike the failures below.
    throw PurchaseException(refusal.what());
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Purchase Failed: {}", failure.what()));
    throw PurchaseException(failure.what());
  }
}

std::vector<StorePurchase> IAPManager::Unfinished() const {
  return m_IsInitialized ? Platform::Store().Unfinished() : std::vector<StorePurchase>();
}

void IAPManager::Finish(const StorePurchase& purchase) { Platform::Store().Finish(purchase); }

}  // namespace orbit
